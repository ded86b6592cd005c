// A pair of integers: an id and a value.
#pragma once

#include <cstdint>
#include <string_view>

namespace QXPackage::Pellon {

struct FlagIntPair {
    static constexpr std::string_view ClassName = "QXPackage.Pellon.FlagIntPair";
    int32_t _id = 0;
    int32_t _value = 0;
    FlagIntPair() = default;
    FlagIntPair(int32_t id, int32_t value) : _id(id), _value(value) {}

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_value", _value);
    }
};

}  // namespace QXPackage::Pellon
