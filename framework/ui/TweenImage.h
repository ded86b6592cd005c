// Switches one image between sprites with a short fade: the cover laid over it
// (or, without a cover, the image itself) fades to black, the sprite changes
// while it is black, and it fades back. An index outside the sprites fades to
// black and clears the sprite.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace QXPackage {

class TweenImage : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TweenImage";

    engine::Ref<engine::Image> _target;
    engine::Ref<engine::Image> _iCover;
    std::vector<std::shared_ptr<engine::Sprite>> _source;
    float _tweenTime = 0.1f;
    float _tweenInTime = 0.1f;
    int _currentIndex = 0;
    bool _selectOnEnable = false;

    void OnEnable() override;
    void OnDisable() override;

    void SelectImmediatly(int index);
    void SelectTween(int index);
    void ChangeImage();
    void ChangeTween();
    void OutOfRange();

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
        v("_iCover", _iCover);
        v("_source", _source);
        v("_tweenTime", _tweenTime);
        v("_tweenInTime", _tweenInTime);
        v("_currentIndex", _currentIndex);
        v("_selectOnEnable", _selectOnEnable);
    }

private:
    bool InRange(int index) const { return index >= 0 && index < int(_source.size()); }
    engine::Image* Faded() const { return _iCover ? _iCover.get() : _target.get(); }
    void KillSequence();

    engine::TweenPtr _seq;
};

}  // namespace QXPackage
