// The piece of the planet-module drag prototype: the key A starts and ends a
// drag; while dragging the piece follows the pointer and tells the cells where
// it is (its points `_OverPoints` around that spot), and at the end it hides
// and tells them the drag is over. The UI of this engine is laid out in screen
// pixels, so the pointer's spot on the piece's plane is its screen position.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/QXAction.h"

class UIDragTarget : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIDragTarget";

    // Colour of a slot: 0 empty, 1 filled, 2 empty under the piece, 3 filled under it.
    static inline bool _IsInDrag = false;
    static inline std::vector<glm::vec2> _OverPoints;
    static inline std::vector<engine::Color> _SlotColors;
    static inline QXPackage::QXAction<glm::vec2> _OnDragUpdate;
    static inline QXPackage::QXAction<> _OnDragEnd;

    engine::Ref<engine::Camera> _uiCam;
    engine::Ref<engine::RectTransform> _dragTarget;
    std::vector<engine::Color> _slotColor;
    std::vector<engine::Ref<engine::RectTransform>> _pointAnchor;

    void OnEnable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_uiCam", _uiCam);
        v("_dragTarget", _dragTarget);
        v("_slotColor", _slotColor);
        v("_pointAnchor", _pointAnchor);
    }
};
