// The hangar's assignment tab: one card per ship type with the design that
// serves it in games.
#pragma once

#include <string_view>
#include <vector>

#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class UIShipTypeAssigned;

class MenuShipManageAssign : public MenuWithTween<MenuShipManageAssign> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipManageAssign";

    std::vector<engine::Ref<UIShipTypeAssigned>> _slots;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuShipManageAssign>::Fields(v);
        v("_slots", _slots);
    }
};

}  // namespace QXPackage::Vorlane
