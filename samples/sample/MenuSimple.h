// The simplest sample menu: it opens and closes at once.
#pragma once

#include <string_view>

#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Sample {

class MenuSimple : public MenuImmediatly<MenuSimple> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.MenuSimple";

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuSimple>::Fields(v);
    }
};

}  // namespace QXPackage::Sample
