// One named text flag.
#pragma once

#include <string>
#include <string_view>

namespace QXPackage {

struct FlagStringEntity {
    static constexpr std::string_view ClassName = "QXPackage.FlagStringEntity";

    std::string key;
    std::string value;

    // Hands each member to the visitor under its name; a member not listed here is not visited.
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

}  // namespace QXPackage
