// One named flag as the saved progress keeps it. Names compare exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QXPackage {

struct FlagEntity {
    static constexpr std::string_view ClassName = "QXPackage.FlagEntity";

    std::string key;
    int32_t value = 0;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

}  // namespace QXPackage
