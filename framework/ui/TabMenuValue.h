// A tab switcher (see TabValue.h) over menus by name: selecting k opens menu k
// through the scene's menu manager and closes the others; nothing happens
// without a menu manager.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/TabValue.h"

namespace QXPackage {

class TabMenuValue : public TabValue {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabMenuValue";

    std::vector<std::string> menuList;

    int Length() const override { return int(menuList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;

    template <class V>
    void Fields(V& v) {
        TabValue::Fields(v);
        v("menuList", menuList);
    }

protected:
    std::string_view KindName() const override { return ClassName; }
};

}  // namespace QXPackage
