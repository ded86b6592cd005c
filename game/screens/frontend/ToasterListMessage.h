// One toast of the stacked toast list: an icon and a text that scale in, stay
// 2 s of real time and slide out to the left, then free their pool entry. Each
// newer toast pushes it one step (_vertInterval units) up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class ToasterListMessage : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ToasterListMessage";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tValue;
    engine::Ref<engine::RectTransform> _anchor;
    engine::Ref<engine::Image> _iEff;
    engine::Ref<engine::Image> _iBg;
    float _vertInterval = 200;
    engine::TweenPtr _seq;
    engine::TweenPtr _tween;
    float _initTime = 0;
    glm::vec2 _pos{0, 0};
    int _hightIndex = 0;
    int _effGrade = 3;

    void Init(std::shared_ptr<engine::Sprite> icon, const std::string& value);
    // Resets to the bottom step and shows the toast.
    void Init();
    void StackUp();
    void AnimationStart(bool fromIntro);
    void OnAnimationComplete();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_tValue", _tValue);
        v("_anchor", _anchor);
        v("_iEff", _iEff);
        v("_iBg", _iBg);
        v("_vertInterval", _vertInterval);
        v("_effGrade", _effGrade);
    }

private:
    void KillAll();
};

}  // namespace QXPackage::Vorlane
