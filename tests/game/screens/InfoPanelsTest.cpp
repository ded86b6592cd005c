// The battle map's info and status panels: the texts of the info panel, the
// recall button (only for the player's own live unit once the recall tech is
// learned, checked again when pressed), a fogged cell leaving the panel alone,
// the hit-point bar and the turn gauge (never dividing by zero, colour changes
// at half and at 80 % of the limit), and the detailed-battle switch staying off.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "game/data/PrefStandard.h"
#include "game/screens/battle/MenuInGameInfo.h"
#include "game/screens/battle/MenuInGameStat.h"
#include "game/screens/battle/ModalUnitInfo.h"
#include "game/screens/battle/UIBattleDetailToggle.h"
#include "game/screens/battle/UISlotBattleShip.h"
#include "game/screens/battle/UITurnLimit.h"
#include "tests/game/CombatFixture.h"

using namespace gametest;

// Calls only static helpers with hand-built values, so no scene, panel or fixture is needed. The
// one SpaceUnitData is changed and reused down the test, so the order of the checks matters.
TEST(InfoPanelTexts, KillsRefundTipsAndBars) {
    // The texts are built from localisation keys; without the text table each shows its key.
    QXPackage::Localization::ResetState();
    // With the table marked as set but nothing loaded, lookups fall back to the keys, which is why
    // bare words such as upg, max, killCount, stage and story stand in the expected strings below.
    QXPackage::Localization::localizationHasBeenSet = true;
    SpaceUnitData d;
    d._kills = 7;
    d._upgrade = 1;
    EXPECT_EQ(MenuInGameInfo::KillText(d, 4), "<sprite name=kill>7/<size=80%>10</size>")
        << "promotion 1 needs 1 x 5 + 5 kills";
    // The second argument is the highest promotion. Once _upgrade reaches it, the slash and the
    // target disappear instead of showing a number that can't be reached.
    d._upgrade = 4;
    EXPECT_EQ(MenuInGameInfo::KillText(d, 4), "<sprite name=kill>7") << "at the maximum promotion: no target";
    EXPECT_EQ(MenuInGameInfo::DisposalText(12, 0), "+<sprite name=star>12");
    // The gas part appears only for a positive amount: both 0 and -1 leave the star refund
    // standing alone.
    EXPECT_EQ(MenuInGameInfo::DisposalText(12, -1), "+<sprite name=star>12");
    EXPECT_EQ(MenuInGameInfo::DisposalText(4, 2), "+<sprite name=star>4 +<sprite name=gas>2");

    struct Tip {
        GridType type;
        int tab;
    } tips[] = {{GridType::BlackHole, 3}, {GridType::Asteroid, 1}, {GridType::Gas, 0},
                {GridType::Ice, 2},       {GridType::None, -1},    {GridType::Comet, -1}};
    // Types without a tip tab give -1, so a caller has to check for it before using the result as
    // an index.
    for (const Tip& t : tips) EXPECT_EQ(MenuInGameInfo::TipTab(t.type), t.tab) << int(t.type);

    struct Bar {
        int hp, max;
        float fill;
    } bars[] = {{50, 100, 0.5f}, {-20, 100, 0.0f}, {120, 100, 1.0f},
                {0, 0, 0.0f},    {5, 0, 1.0f},     {7, -3, 1.0f}};
    // The fill is clamped to 0..1: -20/100 gives 0 and 120/100 gives 1. With a maximum of zero or
    // below there is no division and the hit points alone decide: 5/0 and 7/-3 count as full, 0/0
    // as empty.
    for (const Bar& b : bars)
        EXPECT_FLOAT_EQ(ModalUnitInfo::HpFill(b.hp, b.max), b.fill) << b.hp << "/" << b.max;
    EXPECT_EQ(UISlotBattleShip::HpText(-4, 80), "0<size=80%>/80</size>");

    // Both arguments are whole numbers, so an integer division would turn 15/30 and 1/3 into 0.
    EXPECT_FLOAT_EQ(UITurnLimit::Fill(15, 30), 0.5f) << "divided in floating point";
    EXPECT_FLOAT_EQ(UITurnLimit::Fill(1, 3), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(UITurnLimit::Fill(5, 0), 0.0f) << "no turn limit: an empty gauge";

    EXPECT_EQ(ModalUnitInfo::UpgradeText(0, 4), "");
    EXPECT_EQ(ModalUnitInfo::UpgradeText(2, 4), "upg 2");
    EXPECT_EQ(ModalUnitInfo::UpgradeText(4, 4), "upg 4 <size=80%>(max)</size>");
    // The unit still has its 7 kills. Promotion goes back to 1, below the maximum of 4, so the
    // missing target comes from the ship type and not from the maximum promotion.
    d._type = ShipType::Warden;
    d._upgrade = 1;
    EXPECT_EQ(ModalUnitInfo::KillCountText(d, 4), "<sprite name=kill>killCount 7")
        << "a flagship has no target";
    // The second argument counts from zero and is shown plus one, so 2 reads as 3. The first
    // argument picks between the stage and story words.
    EXPECT_EQ(MenuInGameStat::StageNameText(1, 2), "<color=#55aaff>stage</color> 3");
    EXPECT_EQ(MenuInGameStat::StageNameText(0, 0), "<color=#55aaff>story</color> 1");
}

namespace {

// Creates a named object under the parent and returns a reference to a new T on it. The tests use
// it to fill by hand the component fields that the panels expect.
template <class T>
engine::Ref<T> Child(engine::SceneObject* parent, const std::string& name) {
    auto* o = engine::SceneObject::Create(name, parent->transform());
    return engine::Ref<T>(o->AddComponent<T>());
}

}  // namespace

// Builds a hand-wired info panel on top of the combat fixture, with one fighter for side 0 and one
// for side 1. Tests drive it through the controller's and the play data's events, as well as by
// calling its button handler.
class InfoPanel : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        auto* root = engine::SceneObject::Create("MenuInGameInfo");
        // The object stays inactive until its references are filled, so nothing that runs on
        // activation meets an empty field.
        root->SetActive(false);
        panel = root->AddComponent<MenuInGameInfo>();
        panel->_anchors = engine::SceneObject::Create("Content", root->transform());
        panel->_tName = Child<engine::Text>(panel->_anchors.get(), "Name");
        panel->_tContents = Child<engine::Text>(panel->_anchors.get(), "Contents");
        panel->_btnDisposal = engine::SceneObject::Create("Recall", panel->_anchors->transform());
        panel->_tDisposalCost = Child<engine::Text>(panel->_btnDisposal.get(), "Cost");
        panel->_btnDisposal->SetActive(false);
        root->SetActive(true);
        panel->Open();
        cell = Cell(Point(1, 1));
        // The fog test gives its cell 1 here instead, the value at which the panel must not react.
        cell->_explorationType = 2;
        ownShip = Unit(ShipType::Fighter, 0, Point(1, 1));
        foe = Unit(ShipType::Fighter, 1, Point(2, 2));
    }
    // A tap on the unit's cell while the turn controller has it selected.
    void Touch(GridMover* unit) {
        // The selection is set before the event is raised, so a listener that asks the controller
        // for the current unit gets this one. The local data keeps the cell alive while listeners
        // use the raw pointer.
        controller->_currentGridMover = unit;
        auto data = user->GetGridInfo(unit->_currentGrid, 0);
        controller->onGridChange.Raise(data.get());
    }
    bool RecallShown() { return panel->_btnDisposal->activeSelf(); }

    MenuInGameInfo* panel = nullptr;
    std::shared_ptr<GridData> cell;
    GridMover* ownShip = nullptr;
    GridMover* foe = nullptr;
};

TEST_F(InfoPanel, RecallOnlyForTheOwnLiveUnitOnceTheTechIsLearned) {
    Touch(ownShip);
    EXPECT_TRUE(panel->_anchors->activeSelf());
    EXPECT_FALSE(RecallShown()) << "not before the recall tech";
    Learn(0, TechType::Star_b1);
    // Raised by hand after learning: the button has to appear on the unit already shown, without
    // another tap.
    user->GetPlayData()->_onTechChange.Raise(0, TechType::Star_b1);
    EXPECT_TRUE(RecallShown());
    int star = user->GetDisposalStar(ShipType::Fighter, 0), gas = user->GetDisposalGas(ShipType::Fighter, 0);
    EXPECT_EQ(panel->_tDisposalCost->text, MenuInGameInfo::DisposalText(star, gas));

    Touch(foe);
    EXPECT_FALSE(RecallShown()) << "an opponent's unit is never offered";
    user->GetPlayData()->_onTechChange.Raise(0, TechType::Star_b1);
    EXPECT_FALSE(RecallShown()) << "a later tech of the player's still offers no opponent's unit";
    // Side 1 is the foe's own side, so a tech event matching the unit's owner must not bring up
    // the button either.
    user->GetPlayData()->_onTechChange.Raise(1, TechType::Star_b1);
    EXPECT_FALSE(RecallShown());
    // The handler is called directly although the button is hidden, which exercises its own check
    // rather than the button's visibility.
    panel->OnButtonAct_Disposal();
    EXPECT_TRUE(foe->_isAlive) << "pressing recall with an opponent's unit shown scraps nothing";
}

TEST_F(InfoPanel, RecallIsCheckedAgainWhenPressed) {
    Learn(0, TechType::Star_b1);
    Touch(ownShip);
    ASSERT_TRUE(RecallShown());
    int before = Side(0)->_star.Value();
    // The flag changes without any event, so the panel still shows the button and only the check
    // on pressing can notice.
    ownShip->_isAlive = false;  // fell since the panel showed it
    panel->OnButtonAct_Disposal();
    EXPECT_EQ(Side(0)->_star.Value(), before) << "no refund for a fallen unit";
    EXPECT_FALSE(RecallShown());

    ownShip->_isAlive = true;
    // The refused press hid the button, so the revived unit must be touched again before recall is
    // offered.
    Touch(ownShip);
    ASSERT_TRUE(RecallShown());
    int refund = user->GetDisposalStar(ShipType::Fighter, 0);
    panel->OnButtonAct_Disposal();
    EXPECT_FALSE(ownShip->_isAlive);
    EXPECT_EQ(Side(0)->_star.Value(), before + refund);
    panel->OnButtonAct_Disposal();
    EXPECT_EQ(Side(0)->_star.Value(), before + refund) << "a second press pays nothing more";
}

TEST_F(InfoPanel, AFoggedCellLeavesThePanelAsItWas) {
    Touch(ownShip);
    std::string shown = panel->_tContents->text;
    // An empty text would make the later comparison pass without proving anything.
    ASSERT_FALSE(shown.empty());
    auto fog = Cell(Point(3, 3), GridType::Planet);
    fog->_explorationType = 1;
    // Raised directly rather than through Touch, so the controller's selected unit stays ownShip.
    controller->onGridChange.Raise(fog.get());
    EXPECT_EQ(panel->_tContents->text, shown);
    EXPECT_EQ(panel->_mover.get(), ownShip);
}

TEST_F(InfoPanel, TurnGaugeColoursAtHalfAndEightyPercent) {
    auto* obj = engine::SceneObject::Create("gauge");
    obj->SetActive(false);
    auto* gauge = obj->AddComponent<UITurnLimit>();
    gauge->_turnGauge = Child<engine::Image>(obj, "fill");
    gauge->_iconBg = Child<engine::Image>(obj, "bg");
    gauge->_tTrun = Child<engine::Text>(obj, "text");
    auto* warnObj = engine::SceneObject::Create("warn", obj->transform());
    auto* warn = warnObj->AddComponent<engine::Image>();
    // The warning is switched through the component's enabled flag, not by activating its object.
    gauge->_compWarn = engine::Ref<engine::Behaviour>(warn);
    engine::Color c0{0, 1, 0, 1}, c1{1, 1, 0, 1}, c2{1, 0, 0, 1};
    gauge->_colors = {c0, c1, c2};
    auto game = user->GetPlayData();
    game->_maxTurn = 10;
    // Limit and turn are set before activation, so the first checks prove that the gauge fills
    // itself on activation: 4/10 gives 0.4.
    game->_turn.SetValue(4);
    obj->SetActive(true);
    EXPECT_EQ(gauge->_tTrun->text, "4/10");
    EXPECT_FLOAT_EQ(gauge->_turnGauge->fillAmount, 0.4f);
    EXPECT_EQ(gauge->_iconBg->color, c0);
    EXPECT_FALSE(warn->enabled());
    game->_turn.SetValue(5);
    EXPECT_EQ(gauge->_turnGauge->color, c1) << "exactly half uses the second colour";
    EXPECT_FALSE(warn->enabled());
    game->_turn.SetValue(8);
    EXPECT_TRUE(warn->enabled()) << "the warning starts at 80 %";
    // At 8/10 only the icon background moves on to the third colour.
    EXPECT_EQ(gauge->_iconBg->color, c2);
    EXPECT_EQ(gauge->_turnGauge->color, c1) << "the gauge keeps its colour";
    game->_maxTurn = 0;
    // Setting the turn is what refreshes the gauge after the limit changed; a limit of 0 must give
    // an empty bar while the text still shows both numbers.
    game->_turn.SetValue(9);
    EXPECT_FLOAT_EQ(gauge->_turnGauge->fillAmount, 0.0f);
    EXPECT_EQ(gauge->_tTrun->text, "9/0");
}

TEST_F(InfoPanel, DetailedBattleSwitchStaysOff) {
    // Deriving from PrefStandard gives the test a way to call SetInstance and install its own
    // options.
    struct OptionsSlot : PrefStandard {
        static void Use(std::shared_ptr<PrefStandard> p) { SetInstance(std::move(p)); }
    };
    auto options = std::make_shared<PrefStandard>();
    options->detailedBattleScene = 1;
    // Installed before the toggle is activated, because the check mark's first state is taken from
    // these options.
    OptionsSlot::Use(options);
    auto* obj = engine::SceneObject::Create("toggle");
    obj->SetActive(false);
    auto* toggle = obj->AddComponent<UIBattleDetailToggle>();
    toggle->_oCheck = engine::SceneObject::Create("check", obj->transform());
    obj->SetActive(true);
    EXPECT_TRUE(toggle->_oCheck->activeSelf()) << "a stored option shows as it is";
    toggle->OnButtonToggle();
    EXPECT_FALSE(toggle->_oCheck->activeSelf());
    EXPECT_EQ(options->detailedBattleScene, 0);
    // The option is already 0 here, so a plain flip would turn it back to 1.
    toggle->OnButtonToggle();
    EXPECT_FALSE(toggle->_oCheck->activeSelf()) << "pressing again keeps it off";
    EXPECT_FALSE(GameSimulData::Instance()->_isSimulation);
}
