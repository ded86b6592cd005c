// Clips the children of its object to its rectangle (scroll views). The mask
// is a rectangle whatever the shape of its image; the image itself is drawn
// only when showMaskGraphic is on. Nested masks clip to their intersection.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Mask";
    bool showMaskGraphic = true;

    template <class V>
    void Fields(V& v) {
        v("showMaskGraphic", showMaskGraphic);
    }
};

}  // namespace engine
