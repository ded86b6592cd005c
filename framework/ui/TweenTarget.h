// One animated part of a tween menu: which element moves, which of its
// properties take part, the three authored states it moves between (the resting
// state while the menu is open, where the opening starts and where the closing
// ends), timing and easing of each direction. The opening runs to the resting
// state; the closing runs on to the close state, or back to the open state in
// one-direction mode; Menu::isReverseOpen swaps the two ends.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace QXPackage {

struct TweenTarget {
    struct TransState {
        glm::vec3 pos{0.0f};
        glm::vec3 rot{0.0f};
        glm::vec3 scale{1.0f};
        glm::vec2 size{0.0f};
        template <class V>
        void Fields(V& v) {
            v("pos", pos);
            v("rot", rot);
            v("scale", scale);
            v("size", size);
        }
    };
    struct InitColor {
        engine::Color imgColor = engine::Color::White();
        engine::Color textColor = engine::Color::White();
        engine::Color sprColor = engine::Color::White();
    };

    engine::Ref<engine::Transform> mainTarget;
    engine::Ref<engine::Transform> openFromTarget;
    engine::Ref<engine::Transform> closeToTarget;
    bool useOneDirMode = false;
    bool useRectTransform = false;
    bool useRectSize = false;
    bool useLocalPos = false;
    bool useLocalScale = false;
    bool useLocalRot = false;
    bool useImage = false;
    bool useText = false;
    bool useRichText = false;
    bool useSpriteRender = false;
    bool useRealTime = false;
    engine::Color fromColor = engine::Color::White();
    engine::Color toColor = engine::Color::White();
    float delay = 0;
    engine::Ease openEase = engine::Ease::OutQuint;
    float openiningTime = 0.5f;
    engine::Ease closeEase = engine::Ease::OutQuint;
    float closingTime = 0.3f;
    TransState _initState;
    TransState _openState;
    TransState _closeState;
    // Run-time only.
    InitColor _initColor;
    engine::TweenPtr _seq;
    bool _isInited = false;

    TweenTarget() = default;
    // A copy (a menu copied from its template) starts with no running sequence.
    TweenTarget(const TweenTarget& other);
    TweenTarget& operator=(const TweenTarget& other);

    // Starts the opening; the callback (may be null) runs when it completes.
    void Opening(std::function<void()> openCallback, bool initToStart);
    void Closing(std::function<void()> closeCallback);
    // Captures the resting colours.
    void InitAnim();
    // Snaps to the opening's start / to the closing's end.
    void InitToStart();
    void InitToEnd();

    // Editing helpers, also reached by the tween menu's MenuAction presets.
    void UseRectMove();
    void SaveRectTransformState(TransState& state, engine::RectTransform* rect) const;
    void LoadRectTransformState(const TransState& state, engine::RectTransform* rect) const;
    void MoveAndSave(engine::Transform* t, glm::vec3 newPos);
    void PresetTime();
    void PresetFromUp();
    void PresetFromDown();
    void PresetFromLeft();
    void PresetFromRight();
    void PresetImage();
    void PresetScale();

    template <class V>
    void Fields(V& v) {
        v("mainTarget", mainTarget);
        v("openFromTarget", openFromTarget);
        v("closeToTarget", closeToTarget);
        v("useOneDirMode", useOneDirMode);
        v("useRectTransform", useRectTransform);
        v("useRectSize", useRectSize);
        v("useLocalPos", useLocalPos);
        v("useLocalScale", useLocalScale);
        v("useLocalRot", useLocalRot);
        v("useImage", useImage);
        v("useText", useText);
        v("useRichText", useRichText);
        v("useSpriteRender", useSpriteRender);
        v("useRealTime", useRealTime);
        v("fromColor", fromColor);
        v("toColor", toColor);
        v("delay", delay);
        v("openEase", openEase);
        v("openiningTime", openiningTime);
        v("closeEase", closeEase);
        v("closingTime", closingTime);
        v("_initState", _initState);
        v("_openState", _openState);
        v("_closeState", _closeState);
    }

private:
    void Snap(const TransState& state, const engine::Color& color);
    void PresetSlide(int side);
    engine::TweenPtr Build(const TransState& state, const engine::Color& color, float seconds, bool toRest);
};

}  // namespace QXPackage
