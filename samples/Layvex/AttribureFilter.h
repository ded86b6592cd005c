// What a paste of transforms writes: position, rotation, scale and the UI rectangle.
#pragma once

#include <string_view>

namespace Quenby::Layvex {

class AttribureFilter {
public:
    static constexpr std::string_view ClassName = "Quenby.Layvex.AttribureFilter";
    bool _position = true;
    bool _rotation = true;
    bool _scale = true;
    bool _rect = true;

    template <class V>
    void Fields(V& v) {
        v("_position", _position);
        v("_rotation", _rotation);
        v("_scale", _scale);
        v("_rect", _rect);
    }
};

}  // namespace Quenby::Layvex
