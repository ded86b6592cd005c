// A camera rig's virtual camera: a lens (field of view, orthographic size and
// mode) that a rig hands to the real camera it drives.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

struct LensSettings {
    float FieldOfView = 60;
    float OrthographicSize = 5;
    bool Orthographic = false;

    template <class V>
    void Fields(V& v) {
        v("FieldOfView", FieldOfView);
        v("OrthographicSize", OrthographicSize);
        v("Orthographic", Orthographic);
    }
};

class VirtualCamera : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.VirtualCamera";
    LensSettings m_Lens;

    template <class V>
    void Fields(V& v) {
        v("m_Lens", m_Lens);
    }
};

}  // namespace engine
