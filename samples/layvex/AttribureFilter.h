// Which parts of a transform a paste or a shuffle writes. A missing filter
// (null) means all four.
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

    AttribureFilter() = default;
    AttribureFilter(bool position, bool rotation, bool scale, bool rect)
        : _position(position), _rotation(rotation), _scale(scale), _rect(rect) {}

    template <class V>
    void Fields(V& v) {
        v("_position", _position);
        v("_rotation", _rotation);
        v("_scale", _scale);
        v("_rect", _rect);
    }
};

}  // namespace Quenby::Layvex
