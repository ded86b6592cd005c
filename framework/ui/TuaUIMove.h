// A tutorial step that slides a UI element to an anchored position. It reports
// done at once, or when the slide ends with endCallOnTweenEnd.
#pragma once

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "framework/ui/TutorialAction.h"

namespace engine {
class RectTransform;
class Tween;
}  // namespace engine

namespace QXPackage {

class TuaUIMove : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaUIMove";

    engine::Ref<engine::RectTransform> ui;
    float duration = 0.3f;
    float startDelay = 0;
    engine::Ease ease = engine::Ease::OutQuad;
    bool endCallOnTweenEnd = false;
    glm::vec2 targetPos{0.0f};
    EndCallback _endCallback;
    std::shared_ptr<engine::Tween> tween;

    void Next(EndCallback endCallback) override;
    void Close() override;

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("ui", ui);
        v("duration", duration);
        v("startDelay", startDelay);
        v("ease", ease);
        v("endCallOnTweenEnd", endCallOnTweenEnd);
        v("targetPos", targetPos);
    }
};

}  // namespace QXPackage
