// The hangar's tab bar: type assignment, upgrade, modules and outfit. It keeps
// the chosen tab for the life of the process and asks the scene's state
// machine to show it; the back key leaves the hangar.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabGroupValue.h"

namespace QXPackage::Vorlane {

class MenuShipManageTab : public MenuWithTween<MenuShipManageTab>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipManageTab";

    static inline int _State = 0;

    TabGroupValue _tabState;

    // The event of a tab: "ASSIGN", "UPGRADE", "MODULE", "OUTFIT"; "" for any other index.
    static std::string TabEvent(int state);

    void OnEnable() override;
    void OnButtonTab(int index);
    // A button's text argument: the tab number.
    void OnButtonTab(const std::string& index);
    static void BranchShop();
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuShipManageTab>::Fields(v);
        v("_tabState", _tabState);
    }
};

}  // namespace QXPackage::Vorlane
