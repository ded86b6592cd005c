/*
 * Offers the turn controller's ship list: each name is looked up in the user data and the design
 * found goes to the slot with the same index. The row is sized by the build menu's AlignRow, and
 * the button and the back event both leave through CloseMenu.
 */
#include "game/screens/battle/MenuInGameMakeShipList.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/ui/TutorialManager.h"
#include "game/data/UserData.h"
#include "game/screens/battle/MenuInGameMakeList.h"
#include "game/screens/battle/UISlotShip.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuInGameMakeShipList) {
    type.BaseType<Menu>();
    type.Method("CloseMenu", &MenuInGameMakeShipList::CloseMenu);
}

void MenuInGameMakeShipList::Start() {
    // ScrollContentsAlign does not touch the position, so later updates of the list do not reset
    // it.
    if (_scroll && _scroll->content) _scroll->content->anchoredPosition = {0, 0};
}

void MenuInGameMakeShipList::OnEnable() {
    auto* c = GameController::Instance();
    if (!c) {
        engine::Log::Warning("MenuInGameMakeShipList: no turn controller; no ships to offer");
        UpdateUI({}, Point{});
        return;
    }
    UpdateUI(c->_spaceshipList, c->_currentGird);
}

void MenuInGameMakeShipList::UpdateUI(const std::vector<std::string>& ships, Point grid) {
    int count = int(ships.size());
    engine::Log::Infof("우주선 가능 : {0}", count);
    auto user = UserData::Instance;
    for (size_t i = 0; i < _slotBuilds.size(); ++i) {
        UISlotShip* slot = _slotBuilds[i].get();
        if (!slot) continue;
        // The index is checked before ships[i] is read. The design is null past the end of the
        // list, without user data or for an unknown name, and each case hides the slot; the first
        // is not logged.
        auto design = int(i) < count && user ? user->GetSpaceship(ships[i]) : nullptr;
        if (design)
            slot->Init(this, design, grid);
        else {
            if (int(i) < count) engine::Log::Warningf("MenuInGameMakeShipList: no design '{}'", ships[i]);
            slot->Hide();
        }
    }
    ScrollContentsAlign(count);
}

void MenuInGameMakeShipList::ScrollContentsAlign(int slotCount) {
    MenuInGameMakeList::AlignRow(_scroll.get(), _slotSize, slotCount);
}

void MenuInGameMakeShipList::CloseMenu() {
    auto* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->GetFlag("waitShip") > 0) return;
    FsmEntity::SendEvent("BACK");
}

void MenuInGameMakeShipList::OnBackEvent() {
    CloseMenu();
}

}  // namespace QXPackage::Vorlane
