/*
 * Lets the player choose ships for a warp and checks the number against the link's capacity. The
 * choice lives in GameState::_starLinkConnectedShip, not in this menu; whoever changes it raises
 * the list-change event, and UpdateShipCount redraws the counter and the button from it. OnEnable
 * fixes the capacity, empties the choice, builds the list and then subscribes; OnDisable
 * unsubscribes. A ship touched on the map enters through SelectFieldShip, which goes through the
 * ship's cell when it has one.
 */
#include "game/screens/battle/MenuSelectShip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ui/ToasterMessage.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/UserData.h"
#include "game/screens/battle/UIGridMover.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuSelectShip) {
    type.BaseType<Menu>();
    type.Method("OnButtonSelect", &MenuSelectShip::OnButtonSelect);
    type.Method("OnBackEvent", &MenuSelectShip::OnBackEvent);
    type.Method("SelectScroll", &MenuSelectShip::SelectScroll);
}

namespace {

// Used for both adding and removing, so that the two calls name the same object and method.
QXListener<> CountListener(MenuSelectShip* menu) {
    return QXListener<>(menu, &MenuSelectShip::UpdateShipCount);
}

}  // namespace

int MenuSelectShip::WarpCapacity(Point linkCell) {
    auto* c = GameController::Instance();
    auto user = UserData::Instance;
    if (!c || !user) return 0;
    int points = int(c->GetPointsFromStarlink(linkCell).size());
    auto cell = user->GetGridInfo(linkCell, GameController::_gameMode);
    auto planet = cell ? user->GetPlanetData(cell->_planetID, GameController::_gameMode) : nullptr;
    // Reached only when the cell and its planet are found; if either is missing, the
    // used-this-turn rule is skipped and the limit below still applies.
    if (planet && planet->_useStarLink) return 0;
    int room = user->IsLearned(TechType::Rock_b2, 0) ? 4 : 2;
    // With 3 points the result is min(3, 2) = 2 without the tech and min(3, 4) = 3 with it.
    return std::min(points, room);
}

void MenuSelectShip::OnCreate() {
    MenuWithTween<MenuSelectShip>::OnCreate();
    _scrollList.SetDataSource(this);
}

void MenuSelectShip::OnEnable() {
    _warpFullCount = WarpCapacity(GameState::_starLinkPoint);
    engine::Log::Infof("warp full count : {}", _warpFullCount);
    _selectedIndex = -1;
    if (_aSelect) _aSelect->anchoredPosition = {10000, 10000};
    MakeList();
    // Ships chosen in an earlier opening are dropped before Initialize sets up the cells.
    GameState::_starLinkConnectedShip.clear();
    _scrollList.Initialize();
    if (GetItemCount() > 0) _scrollList.ScrollToIndex(0);
    GameState::_OnStarLinkConnectiedShipListChange += CountListener(this);
    // Raised after subscribing, so this menu's own counter is drawn at once, for example as 0/2.
    GameState::_OnStarLinkConnectiedShipListChange.Raise();
}

void MenuSelectShip::OnDisable() {
    GameState::_OnStarLinkConnectiedShipListChange -= CountListener(this);
}

void MenuSelectShip::MakeList() {
    auto* c = GameController::Instance();
    _list = nullptr;
    _starLinkAccessable = c && c->StarLinkUseUnitList(_list, 0);
}

int MenuSelectShip::GetItemCount() {
    return _list ? int(_list->size()) : 0;
}

void MenuSelectShip::AddCell(IScrollCell* cell, int index) {
    auto* ui = dynamic_cast<UIGridMover*>(cell);
    if (!ui || !_list || index < 0 || index >= int(_list->size())) return;
    ui->Init((*_list)[size_t(index)].get(), index, this);
}

void MenuSelectShip::CellSelected(IScrollCell* cell) {
    auto* ui = dynamic_cast<UIGridMover*>(cell);
    if (!ui) return;
    if (_aSelect)
        if (auto* rt = ui->GetComponent<engine::RectTransform>())
            _aSelect->anchoredPosition = rt->anchoredPosition;
    _selectedIndex = ui->_index;
}

void MenuSelectShip::UpdateShipCount() {
    int chosen = int(GameState::_starLinkConnectedShip.size());
    // Being exactly full is allowed: with a capacity of 2, two ships show 2/2 in white and a third
    // turns the text red.
    bool over = chosen > _warpFullCount;
    if (_tQuantity) {
        _tQuantity->SetText(std::to_string(chosen) + "/" + std::to_string(_warpFullCount));
        _tQuantity->color = over ? engine::Color(1, 0, 0, 1) : engine::Color::White();
    }
    _btnState.Select(over ? 1 : 0);
}

void MenuSelectShip::OnButtonSelect() {
    int chosen = int(GameState::_starLinkConnectedShip.size());
    // Confirming with no ship chosen counts as cancelling and takes the same steps as OnBackEvent.
    if (chosen == 0) {
        GameState::_starLinkConnectedShip.clear();
        GameState::_OnStarLinkConnectiedShipListChange.Raise();
        FsmEntity::SendEvent("BACK");
        return;
    }
    // The menu stays open with the choice untouched, so the player can take ships off and confirm
    // again.
    if (chosen > _warpFullCount) {
        if (auto* toast = ToasterMessage::Instance())
            toast->PopMessage(Localization::Get("warpSpaceError"), nullptr, "warn");
        return;
    }
    FsmEntity::SendEvent("WARP");
}

void MenuSelectShip::OnBackEvent() {
    // Emptied before the event is raised, because listeners read the shared list and would
    // otherwise still count the old ships.
    GameState::_starLinkConnectedShip.clear();
    GameState::_OnStarLinkConnectiedShipListChange.Raise();
    FsmEntity::SendEvent("BACK");
}

// Finds the ship in the list by pointer, scrolls to its cell if needed and presses that cell. A
// ship that is not in the list is ignored, so map touches cannot add one the link does not offer.
void MenuSelectShip::SelectFieldShip(GridMover* unit) {
    if (!unit || !_list) return;
    auto it = std::find_if(_list->begin(), _list->end(), [unit](const auto& r) { return r.get() == unit; });
    if (it == _list->end()) return;
    int index = int(it - _list->begin());
    engine::ScrollRect* scroll = _scrollList._scrollRect.get();
    if (scroll && scroll->content) {
        engine::RectTransform* view =
            scroll->viewport ? scroll->viewport.get() : scroll->GetComponent<engine::RectTransform>();
        // Content no wider than the view is already fully visible, so there is nothing to scroll;
        // at 600 against 800 this is skipped.
        if (view && scroll->content->CanvasRect().width > view->CanvasRect().width)
            _scrollList.ScrollToIndex(index);
    }
    // Searched after the scroll, which can change which cells are cached. The cell's own handler
    // then does the work, and the return keeps the code below from toggling the ship a second
    // time.
    for (const auto& cached : _scrollList.cellCache()) {
        if (cached._index != index) continue;
        if (auto* ui = dynamic_cast<UIGridMover*>(cached._cell)) {
            Audio::PlayOneShot("select");
            ui->OnButtonSelect();
            return;
        }
    }
    // The ship's cell is not on screen: its choice still toggles.
    auto& chosen = GameState::_starLinkConnectedShip;
    // Capacity is not checked here: a third ship on a link for two is added, the counter shows
    // 3/2, and OnButtonSelect refuses it.
    auto c = std::find_if(chosen.begin(), chosen.end(), [unit](const auto& r) { return r.get() == unit; });
    if (c != chosen.end())
        chosen.erase(c);
    else
        chosen.emplace_back(unit);
    GameState::_OnStarLinkConnectiedShipListChange.Raise();
}

}  // namespace QXPackage::Vorlane
