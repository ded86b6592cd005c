/*
 * Refreshes the assignment cards from UserData when the tab is enabled.
 */
#include "game/screens/frontend/MenuShipManageAssign.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/UIShipTypeAssigned.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShipManageAssign) {
    type.BaseType<Menu>();
}

void MenuShipManageAssign::OnEnable() {
    auto user = UserData::Instance;
    if (!user) return;
    // The slot's own _type picks the design, so the order of _slots does not matter; empty entries
    // are skipped.
    for (auto& slot : _slots)
        if (slot) slot->Init(user->GetEquippedSpaceship(slot->_type));
}

}  // namespace QXPackage::Vorlane
