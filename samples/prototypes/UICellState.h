// A slot of the planet-module drag prototype: empty (`_state` 0) or filled
// (above 0). Its image takes the slot colours of UIDragTarget: 2 or 3 while
// one of the dragged piece's points lies on it, 0 or 1 otherwise and once the
// drag ends.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

class UICellState : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UICellState";

    engine::Ref<engine::Camera> _uiCam;
    int _state = 0;
    engine::Ref<engine::Image> _iSlot;
    glm::vec2 _cellSize{0.0f, 0.0f};

    void OnEnable() override;
    void OnDisable() override;
    void OnDragUpdate(glm::vec2 point);
    void OnDragEnd();

    template <class V>
    void Fields(V& v) {
        v("_uiCam", _uiCam);
        v("_state", _state);
        v("_iSlot", _iSlot);
    }

private:
    void Paint(int colourIndex);
};
