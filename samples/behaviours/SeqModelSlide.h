// A slide show of models: one object shown at a time, the next after each
// interval, the animator's state played again on each change. It does not wrap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"

class SeqModelSlide : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "SeqModelSlide";
    std::vector<engine::Ref<engine::SceneObject>> _objs;
    engine::Ref<engine::Animator> _anim;
    std::string _animName;
    float _interval = 1;
    float _delay = 0;
    float _nextSlideTime = 0;
    int _index = 0;

    void OnEnable() override;
    void Update() override;
    // Shows exactly the object of that index.
    void SlideObject(int index);

    template <class V>
    void Fields(V& v) {
        v("_objs", _objs);
        v("_anim", _anim);
        v("_animName", _animName);
        v("_interval", _interval);
        v("_delay", _delay);
    }
};
