// The help button's two ways to a tip: an addressable modal, opened whatever
// the flags say, or a tip menu of the tutorial layer, opened only while its
// check flag is unset; a name that leads nowhere is logged and opens nothing.
#include "game/screens/common/UITipButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/resources/Addressables.h"
#include "engine/ui/RectTransform.h"
#include "framework/AddressableManager.h"
#include "framework/Flag.h"
#include "framework/IFlag.h"
#include "framework/ObjectDictionary.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuFixture.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/TutorialManager.h"
#include "framework/ui/TutorialMenuManager.h"
#include "framework/ui/TutorialMenuPanel.h"

namespace {

using namespace QXPackage;
using QXPackage::Vorlane::UITipButton;

struct Store : IFlag {
    std::vector<FlagEntity> array;
    std::vector<FlagEntity>& FlagArray() override { return array; }
};

class TipButtons : public ::testing::Test {
protected:
    TipButtons() {
        s.world.WriteResource("addressables.json", R"({"g-tipfleet": "Menu/TipFleet"})");
        s.world.WriteResource("Menu/TipFleet.json",
                              R"({"type": "engine.Template", "root": {"name": "TipFleet",
            "components": [{"type": "engine.RectTransform"}, {"type": "QXPackage.MenuImmediatlyCommon"}]}})");
        s.world.WriteResource("Object/Tips.json", R"({"type": "QXPackage.ObjProvider", "name": "Tips",
            "fields": {"ObjList": [{"name": "TipFleet", "addRef": {"guid": "g-tipfleet"}}]}})");
        engine::Addressables::ResetState();
        AddressableManager::Init();
        ObjectDictionary::Init();
        Flag::Instance = std::make_shared<Flag>(std::make_shared<Store>());
        s.Wake();

        auto* o = engine::SceneObject::Create("Tip", s.root->transform());
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<TutorialMenuPanel>();
        auto* tip = engine::SceneObject::Create("tipFleet", o->transform());
        tip->AddComponent<engine::RectTransform>();
        tipMenu = tip->AddComponent<MenuImmediatlyCommon>();
        tip->SetActive(false);
        o->SetActive(true);
        button = engine::SceneObject::Create("BtnHelp")->AddComponent<UITipButton>();
        s.world.h.Step();
    }
    ~TipButtons() override {
        Flag::Instance.reset();
        ObjectDictionary::_preparedDict.clear();
        engine::Addressables::ResetState();
    }
    static bool IsOpen(Menu* m) {
        return m && (m->_MenuLifeStep() == MenuLifeStep::Opening || m->_MenuLifeStep() == MenuLifeStep::Live);
    }
    Menu* Modal() const { return s.manager->FindMenuFromActived<Menu>("TipFleet"); }

    fwtest::MenuScene s;
    MenuImmediatlyCommon* tipMenu = nullptr;
    UITipButton* button = nullptr;
};

TEST_F(TipButtons, EachWayOpensItsTipOnlyWhenItShould) {
    struct Case {
        const char* what;
        bool addressable;
        const char* tipName;
        bool flagSet;
        bool modalOpens;
        bool tipOpens;
        const char* log;
    };
    const Case cases[] = {
        {"a tip whose flag is unset", false, "tipFleet", false, false, true, ""},
        {"a tip already seen", false, "tipFleet", true, false, false, ""},
        {"an addressable modal ignores the flag", true, "TipFleet", true, true, false, ""},
        {"an address the dictionary lacks", true, "TipGone", false, false, false, "no addressable menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button->_isAddressable = c.addressable;
        button->_tipName = c.tipName;
        button->_checkFlag = "fleetSeen";
        Flag::Instance->SetFlag("fleetSeen", c.flagSet ? 1 : 0);
        button->OnButtonTip();
        s.world.h.StepSeconds(0.5f);
        EXPECT_EQ(IsOpen(Modal()), c.modalOpens);
        if (Menu* m = Modal())
            EXPECT_EQ(m->transform()->parent(), s.panels[2]->transform()) << "the modal panel";
        EXPECT_EQ(IsOpen(tipMenu), c.tipOpens);
        if (*c.log) EXPECT_TRUE(s.world.h.log.Contains(c.log));
        if (Menu* m = Modal()) s.manager->CloseMenu<Menu>(m->sceneObject());
        if (IsOpen(tipMenu)) TutorialMenuManager::Instance()->CloseMenu("tipFleet");
        s.world.h.StepSeconds(0.5f);
    }
}

}  // namespace
