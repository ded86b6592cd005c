/*
 * Fills the build menu from the turn controller's current buildings and cell: InitUI picks the
 * terrain backdrop and the planet showcase, UpdateUI hands one building to each slot and sizes the
 * scroll row. ShowPlanet and AlignRow are static and work on what they are passed, so other menus
 * use them too. The button and the back event both leave through CloseMenu.
 */
#include "game/screens/battle/MenuInGameMakeList.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/TransformExtension.h"
#include "framework/ui/TutorialManager.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/PlanetModel.h"
#include "game/data/UserData.h"
#include "game/screens/battle/UISlotBuild.h"
#include "game/world/GameController.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuInGameMakeList) {
    type.BaseType<Menu>();
    type.Method("CloseMenu", &MenuInGameMakeList::CloseMenu);
}

namespace {

// Without a tutorial manager the flag reads 0, which CloseMenu takes as nothing to wait for.
int TutorialFlag(const char* name) {
    auto* tutorial = TutorialManager::Instance();
    return tutorial ? tutorial->GetFlag(name) : 0;
}

// The layer of the 3D models that menus show: named on first use in the first
// free user layer.
int UIRenderLayer() {
    int layer = engine::LayerMask::NameToLayer("UI_Render");
    if (layer >= 0) return layer;
    // The search for an unnamed layer starts at 8, above the engine's own. Once named here, the
    // layer is found by the lookup above on later calls.
    for (int i = 8; i < engine::LayerMask::LayerCount; ++i)
        if (engine::LayerMask::LayerToName(i).empty()) {
            engine::LayerMask::SetLayerName(i, "UI_Render");
            return i;
        }
    // With no unnamed layer left, the models go to layer 0 and nothing is named.
    return 0;
}

// Walks all descendants of t but leaves t itself on its layer.
void MoveToLayer(engine::Transform* t, int layer) {
    if (!t) return;
    for (engine::Transform* child : t->children()) {
        child->sceneObject()->setLayer(layer);
        MoveToLayer(child, layer);
    }
}

}  // namespace

int MenuInGameMakeList::GridTypeTab(GridType type) {
    switch (type) {
        case GridType::Asteroid:
            return 0;
        case GridType::Ice:
            return 1;
        case GridType::Comet:
            return 2;
        case GridType::Gas:
            return 3;
        default:
            return -1;
    }
}

void MenuInGameMakeList::OnEnable() {
    auto* c = GameController::Instance();
    if (!c) {
        engine::Log::Warning("MenuInGameMakeList: no turn controller; nothing to build");
        // An empty list still runs the whole setup, so slots filled by an earlier opening are
        // hidden.
        Init({}, Point{});
        return;
    }
    Init(c->_currentBuildings, c->_currentGird);
}

void MenuInGameMakeList::Init(const std::vector<BuildingType>& buildings, Point grid) {
    _buildableList = buildings;
    _gridPoint = grid;
    InitUI();
    UpdateUI(buildings, grid);
}

void MenuInGameMakeList::ShowPlanet(TabSelectValue& holder, GridType planetType, int32_t typeNo,
                                    int32_t modelNo) {
    int tab = planetType == GridType::PlanetWarden ? 0 : 1;
    // The tab is selected before the checks below, so it changes even when no model can be put
    // into it.
    holder.Select(tab);
    if (tab >= int(holder.objList.size()) || !holder.objList[size_t(tab)]) return;
    auto model = PlanetModel::GetPlanet(planetType, typeNo);
    if (!model) {
        engine::Log::Warningf("MenuInGameMakeList: no planet row for {} {}", int(planetType), typeNo);
        return;
    }
    auto* original = pool::LoadTemplate(model->GetShowcaseTemplate(modelNo));
    if (!original) return;
    engine::Transform* t = holder.objList[size_t(tab)]->transform();
    TransformExtension::FillObject(t, original, false);
    // Runs after FillObject so that the walk covers the children the holder has by then.
    MoveToLayer(t, UIRenderLayer());
}

void MenuInGameMakeList::InitUI() {
    auto user = UserData::Instance;
    // A null cell selects no backdrop, and a cell without a planet returns before ShowPlanet,
    // leaving the showcase as it was.
    auto cell = user ? user->GetGridInfo(_gridPoint, GameController::_gameMode) : nullptr;
    _renderGridType.Select(cell ? GridTypeTab(cell->_type) : -1);
    auto planet = user && cell ? user->GetPlanetData(cell->_planetID, GameController::_gameMode) : nullptr;
    if (!planet) {
        engine::Log::Warningf("MenuInGameMakeList: the cell {} belongs to no planet", _gridPoint.ToString());
        return;
    }
    engine::Log::Infof("건물 설치 : {0}, {1}", int(planet->_type), planet->_typeNo);
    ShowPlanet(_renderCentralState, planet->_type, planet->_typeNo, planet->_modelNo);
}

void MenuInGameMakeList::UpdateUI(const std::vector<BuildingType>& buildings, Point grid) {
    int count = int(buildings.size());
    engine::Log::Infof("건설 가능수 : {0}", count);
    for (size_t i = 0; i < _slotBuilds.size(); ++i) {
        UISlotBuild* slot = _slotBuilds[i].get();
        if (!slot) continue;
        // With 3 buildings and 5 slots, slots 3 and 4 are hidden.
        if (int(i) < count)
            slot->Init(this, buildings[i], grid);
        else
            slot->Hide();
    }
    if (count > int(_slotBuilds.size()))
        engine::Log::Warningf("MenuInGameMakeList: {} buildings for {} slots", count, _slotBuilds.size());
    ScrollContentsAlign(count);
}

void MenuInGameMakeList::AlignRow(engine::ScrollRect* scroll, float slotSize, int slotCount) {
    if (!scroll || !scroll->content) return;
    engine::RectTransform* content = scroll->content.get();
    // Three slots of 220 give 660 + 100 = 760. A viewport 1000 wide then centres the row, and one
    // 700 wide starts it at the left edge.
    content->sizeDelta.x = slotSize * float(slotCount) + 100.0f;
    engine::RectTransform* view =
        scroll->viewport ? scroll->viewport.get() : scroll->GetComponent<engine::RectTransform>();
    // Without a view the width is 0, so the row counts as too wide and starts at the left.
    float viewWidth = view ? view->CanvasRect().width : 0.0f;
    glm::vec2 p = viewWidth > content->sizeDelta.x ? glm::vec2(0.5f, 0.5f) : glm::vec2(0.0f, 0.5f);
    // Pivot and both anchors share one point, so an anchoredPosition of zero lines up the row's
    // centre, or its left edge, with that of its parent.
    content->pivot = p;
    content->anchorMin = p;
    content->anchorMax = p;
}

void MenuInGameMakeList::ScrollContentsAlign(int slotCount) {
    AlignRow(_scroll.get(), _slotSize, slotCount);
    // Comes after AlignRow because the position is measured from the anchors to the pivot set
    // there.
    if (_scroll && _scroll->content) _scroll->content->anchoredPosition = {0, 0};
}

void MenuInGameMakeList::CloseMenu() {
    if (TutorialFlag("waitBuild") > 0) return;
    FsmEntity::SendEvent("BACK");
}

void MenuInGameMakeList::OnBackEvent() {
    CloseMenu();
}

}  // namespace QXPackage::Vorlane
