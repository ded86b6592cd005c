// The hangar's editors as a player uses them, booted on the shipped data: the
// edit graph is pushed as the hangar pushes it; in the module editor the player
// buys a module with exactly the gems it costs, drags an owned module from the
// list onto the grid with the mouse, then cancels and confirms, which puts the
// design's modules back; the same drag made with a window's mouse, slow or so
// quick that the whole stroke shares a frame with the press, fits the module;
// in the parts editor the player adds a part from the catalogue, steps it
// along x, and keeps it with back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/StartupHooks.h"
#include "engine/services/AndroidBridge.h"
#include "engine/testing/Harness.h"
#include "engine/testing/WindowMouse.h"
#include "engine/ui/RectTransform.h"
#include "framework/Wallet.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/GameCoreState.h"
#include "game/data/ModuleModel.h"
#include "game/data/ShipModel.h"
#include "game/screens/BootedAppFixture.h"
#include "game/screens/frontend/MenuSelectGameType.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/MenuShipModifyModule.h"
#include "game/screens/frontend/MenuShipModifyOutput.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "game/screens/frontend/ModalCustomizePartsList.h"
#include "game/screens/frontend/UIModuleModelSlot.h"
#include "game/screens/frontend/UIShipCamapatibleModuleList.h"
#include "game/units/ShipCustomize.h"
#include "tools/StageShotScript.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using stageshot::ActiveState;
using stageshot::StepUntil;

using bootedapp::Live;

class HangarEditorsWalk : public bootedapp::BootedApp<> {
protected:
    glm::vec2 Centre(engine::Component* menu, const std::string& path) {
        engine::Transform* t = menu->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        if (!t) return {0, 0};
        EXPECT_TRUE(t->sceneObject()->activeInHierarchy()) << path;
        return t->sceneObject()->GetComponent<engine::RectTransform>()->WorldRect().center();
    }
    void Tap(engine::Component* menu, const std::string& path) { h.Touch(Centre(menu, path)); }

    void ToMainMenu() {
        ASSERT_TRUE(StepUntil([] { return Live<MenuStartPage>(); }));
        Tap(MenuStartPage::Instance(), "Start");
        ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainMenu" && Live<MenuSelectGameType>(); }));
        // A new day's attendance popup comes a moment later; the player closes it.
        h.StepSeconds(1);
        if (Live<ModalAttendanceReward>()) Tap(ModalAttendanceReward::Instance(), "Window/Close");
        h.StepSeconds(0.5f);
    }

    // The player's first design that is no flagship.
    std::shared_ptr<UnitData> Design() {
        for (auto& [id, design] : UserData::Instance->_spaceUnitAll)
            if (design && design->_type != ShipType::Warden && design->_Model()) return design;
        return nullptr;
    }
};

TEST_F(HangarEditorsWalk, BuyFitAndCancelModulesByMouse) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    auto design = Design();
    ASSERT_NE(design, nullptr);
    design->_moduleList.clear();
    MenuShipManageModule::_CurrentShip = design->_shipID;
    FsmEntity::PushFsmEntity("HangarEdit");
    h.Step(3);
    FsmEntity::SendEvent("MODULE");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "ModuleEdit" && Live<MenuShipModifyModule>(); }))
        << ActiveState();
    auto* menu = MenuShipModifyModule::Instance();
    auto* list = menu->_moduleList.get();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->_list.empty());

    // The first module not owned: exactly its price in gems or coins buys it.
    auto& cells = list->_scroll.cellCache();
    int forSaleIndex = -1;
    for (int i = 0; i < int(list->_list.size()) && forSaleIndex < 0; ++i)
        if (!UserData::Instance->IsPurchasedModule(list->_list[size_t(i)]->id) &&
            UIModuleModelSlot::IsPurchasable(list->_list[size_t(i)]->_cost))
            forSaleIndex = i;
    ASSERT_GE(forSaleIndex, 0) << "a new player has modules still to buy";
    list->_scroll.ScrollToIndex(forSaleIndex);
    h.StepSeconds(0.5f);
    auto* forSale = dynamic_cast<UIModuleModelSlot*>(list->_scroll.FindCellInCache(forSaleIndex));
    ASSERT_NE(forSale, nullptr);
    std::string bought = forSale->_model->id;
    Cost price = forSale->_model->_cost;
    auto wallet = Wallet::Instance;
    wallet->AddCredit(price._type, price._cost - wallet->GetCredit(price._type));
    h.Touch(forSale->transform()
                ->Find("Buy/Btn")
                ->sceneObject()
                ->GetComponent<engine::RectTransform>()
                ->WorldRect()
                .center());
    EXPECT_TRUE(UserData::Instance->IsPurchasedModule(bought));
    EXPECT_EQ(wallet->GetCredit(price._type), 0);

    list->_scroll.ScrollToIndex(0);
    h.StepSeconds(0.5f);
    // Drag the first (owned) cell sideways out of the list and onto the grid's first cell.
    auto* first = dynamic_cast<UIModuleModelSlot*>(cells.front()._cell);
    ASSERT_NE(first, nullptr);
    std::string fitted = first->_model->id;
    glm::vec2 from = first->GetComponent<engine::RectTransform>()->WorldRect().center();
    glm::vec2 to = Centre(menu, "GridPanel/Grid/Content/Slot0");
    h.TouchDown(from);
    h.Step();
    for (int k = 1; k <= 20; ++k) {
        h.TouchMove(from + (to - from) * (float(k) / 20));
        h.Step();
    }
    h.TouchUp(to);
    h.Step(2);
    ASSERT_EQ(design->_moduleList.size(), 1u);
    EXPECT_EQ(design->_moduleList[0]->_moduleID, fitted);
    EXPECT_EQ(design->_moduleList[0]->_coordinates, Point(0, 0));

    // Cancel asks; "cancel" puts the modules back and leaves the editor.
    Tap(menu, "Top/Cancel");
    h.StepSeconds(0.5f);
    auto* modal = MenuManager::Instance()->FindMenuFromActived<ModalNormal>("modalNormal");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_tTitle->text, Localization::Get("cancelModify"));
    Tap(modal, "Window/Buttons/Yes");
    h.StepSeconds(0.5f);
    EXPECT_TRUE(design->_moduleList.empty());
    EXPECT_TRUE(StepUntil([] { return ActiveState() == "MainMenu"; })) << ActiveState();
}

// The mouse as the window reports it: button down, motion events (one a frame
// for a slow hand, many a frame for a quick one), button up.
TEST_F(HangarEditorsWalk, AWindowsMouseDragFitsAnOwnedModuleSlowOrQuick) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    auto design = Design();
    ASSERT_NE(design, nullptr);
    design->_moduleList.clear();
    MenuShipManageModule::_CurrentShip = design->_shipID;
    FsmEntity::PushFsmEntity("HangarEdit");
    h.Step(3);
    FsmEntity::SendEvent("MODULE");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "ModuleEdit" && Live<MenuShipModifyModule>(); }))
        << ActiveState();
    auto* menu = MenuShipModifyModule::Instance();
    auto* list = menu->_moduleList.get();
    ASSERT_NE(list, nullptr);
    struct Case {
        const char* hand;
        int motions, perFrame;
    };
    for (Case c : {Case{"slow", 60, 1}, Case{"quick", 12, 6}, Case{"in the press's frame", 8, 8}}) {
        SCOPED_TRACE(c.hand);
        design->_moduleList.clear();
        list->_scroll.ScrollToIndex(0);
        h.StepSeconds(0.5f);
        auto* first = dynamic_cast<UIModuleModelSlot*>(list->_scroll.FindCellInCache(0));
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(UserData::Instance->IsPurchasedModule(first->_model->id));
        glm::vec2 from = first->GetComponent<engine::RectTransform>()->WorldRect().center();
        glm::vec2 to = Centre(menu, "GridPanel/Grid/Content/Slot0");
        engine::testing::WindowMouse mouse(h);
        mouse.Stroke(from, to, c.motions, c.perFrame);
        ASSERT_EQ(design->_moduleList.size(), 1u);
        EXPECT_EQ(design->_moduleList[0]->_moduleID, first->_model->id);
        EXPECT_EQ(design->_moduleList[0]->_coordinates, Point(0, 0));
    }
}

TEST_F(HangarEditorsWalk, AddStepAndKeepAPart) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    auto design = Design();
    ASSERT_NE(design, nullptr);
    if (design->_partList) design->_partList->_parts.clear();
    ShipCustomize::_CurrentShip = design->_shipID;
    FsmEntity::PushFsmEntity("HangarEdit");
    h.Step(3);
    FsmEntity::SendEvent("OUTFIT");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Outfit" && Live<MenuShipModifyOutput>(); }))
        << ActiveState();
    auto* menu = MenuShipModifyOutput::Instance();
    EXPECT_EQ(menu->_tPartsQuantity->text,
              "<color=yellow>0</color>/" + std::to_string(design->_Model()->_maxCustomPartsCount));
    Tap(menu, "Main/Add");
    ASSERT_TRUE(StepUntil([] { return Live<ModalCustomizePartsList>(); }));
    auto* catalogue = ModalCustomizePartsList::Instance();
    ASSERT_GT(catalogue->GetItemCount(), 0);
    Tap(catalogue, "Window/Choose");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "add"; })) << ActiveState();
    ASSERT_EQ(design->_partList->_parts.size(), 1u);
    h.StepSeconds(0.5f);  // the catalogue's closing tween
    Tap(menu, "Control/XUp");
    Tap(menu, "Control/XUp");
    EXPECT_EQ(design->_partList->_parts[0]->_pos, QXVector3(2, 0, 0));
    Tap(menu, "Control/Done");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Outfit"; })) << ActiveState();
    Tap(menu, "Top/Back");
    EXPECT_TRUE(StepUntil([] { return ActiveState() == "MainMenu"; })) << ActiveState();
    EXPECT_EQ(design->_partList->_parts.size(), 1u) << "back keeps the part";
}

}  // namespace
