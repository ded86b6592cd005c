// A tab switcher (see Tab.h) over menus by name: selecting k opens menu k
// through the scene's menu manager and closes the others; nothing happens
// without a menu manager.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/Tab.h"

namespace QXPackage {

class TabMenu : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabMenu";

    std::vector<std::string> menuList;

    int GetLength() const override { return int(menuList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("menuList", menuList);
    }
};

}  // namespace QXPackage
