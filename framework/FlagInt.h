// A name and a whole number as one record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QXPackage {

struct FlagInt {
    static constexpr std::string_view ClassName = "QXPackage.FlagInt";

    std::string _id;
    int32_t _value = 0;

    FlagInt() = default;
    FlagInt(std::string id, int32_t value) : _id(std::move(id)), _value(value) {}

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_value", _value);
    }
};

}  // namespace QXPackage
