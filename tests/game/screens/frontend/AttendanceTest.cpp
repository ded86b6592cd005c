// Attendance rewards on a saved progress with fourteen hand-made packs (day i
// pays i + 1 coins, day 5 also carries a ship): the day states and the count
// left, read inside the record only; the first start marking day 0 and queueing
// the popup; a skipped day claimed later, the ship withheld after a gap, a second
// claim paying nothing, a claim saved at once; a day without a pack; and the
// popup queue showing one popup after another in real time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../SavingFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/DayPass.h"
#include "framework/Wallet.h"
#include "game/data/GameCoreState.h"
#include "game/screens/frontend/ActionQueueManager.h"
#include "game/screens/frontend/ActionQueueUtil.h"
#include "game/screens/frontend/Manager.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "game/screens/frontend/RefAttReward.h"
#include "game/screens/frontend/UIAttRewardWithShipSlot.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using gametest::kToday;

// A design the new player does not own yet.
const std::string kShip = ShipModel::MakeId(ShipType::Cruiser, 2);

class Attendance : public gametest::SavingFixture {
protected:
    void SetUp() override {
        SavingFixture::SetUp();
        Ship(ShipType::Cruiser, 2, 120, 12, 6);
        FreshUser();
        for (int i = 0; i < 14; ++i) {
            RewardPack pack;
            pack.goodCost = {Cost(CostType::Point, i + 1)};
            if (i == 5) pack.itemId = {kShip};
            tuning->_attRewards.push_back(pack);
        }
        RefAttReward::_OnAttRewardListChange.RemoveAllListener();
    }
    void TearDown() override {
        RefAttReward::_OnAttRewardListChange.RemoveAllListener();
        engine::Time::setTimeScale(1);
        SavingFixture::TearDown();
    }

    // Today is day d of the period.
    void Today(int d) { user->_firstLoginDate = kToday - d; }
    void Attended(std::initializer_list<int> days) {
        for (int d : days) user->SetAttRewardFlag(d, true);
    }
    void Claimed(std::initializer_list<int> days) {
        for (int d : days) user->SetAttRewardGetFlag(d, true);
    }
    double Coins() { return Wallet::Instance->GetCredit(CostType::Point); }

    std::shared_ptr<GameCoreState> core;

    // The popup with its fourteen slots (day 5 the ship slot), not yet shown.
    ModalAttendanceReward* Popup() {
        auto* root = engine::SceneObject::Create("ModalAttendanceReward");
        root->SetActive(false);
        auto* popup = root->AddComponent<ModalAttendanceReward>();
        for (int i = 0; i < 14; ++i) {
            auto* o = engine::SceneObject::Create("Day" + std::to_string(i), root->transform());
            UIAttRewardSlot* slot =
                i == 5 ? o->AddComponent<UIAttRewardWithShipSlot>() : o->AddComponent<UIAttRewardSlot>();
            slot->_parentUI = popup;
            popup->_attRewards.emplace_back(slot);
        }
        popup->_btnState.objList = {engine::SceneObject::Create("Claim", root->transform()),
                                    engine::SceneObject::Create("Claimed", root->transform())};
        root->SetActive(true);
        return popup;
    }
};

TEST_F(Attendance, DayStatesAndTheCountLeftStayInsideTheRecord) {
    struct Case {
        int today;
        std::vector<int> claimed;
        std::vector<int> states;  // days 0 to 5
        int count;
    } cases[] = {
        {0, {}, {1, 0, 0, 0, 0, 0}, 1},
        {5, {0, 1, 2, 4}, {2, 2, 2, 3, 2, 1}, 2},
        {13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {2, 2, 2, 2, 2, 2}, -1},
        {20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}, {2, 2, 2, 2, 2, 2}, 1},
        {-2, {}, {0, 0, 0, 0, 0, 0}, 0},  // a clock set back before the first start
    };
    for (const Case& c : cases) {
        user = FreshUser();
        Today(c.today);
        for (int d : c.claimed) user->SetAttRewardGetFlag(d, true);
        ASSERT_EQ(RefAttReward::GetDayEstFromGameStart(), c.today);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(RefAttReward::GetState(i), c.states[size_t(i)]) << c.today << " " << i;
        EXPECT_EQ(RefAttReward::GetAttRewardCount(), c.count) << c.today;
        EXPECT_EQ(RefAttReward::GetState(-1), 0);
        EXPECT_EQ(RefAttReward::GetState(14), 0);
    }
    Today(20);
    EXPECT_EQ(RefAttReward::GetState(11), 3) << "a missed day stays claimable after the period";
    EXPECT_EQ(RefAttReward::GetState(20), 0) << "today beyond the fourteen days";
}

TEST_F(Attendance, FirstStartMarksDayZeroAndQueuesThePopupAQuarterSecondLater) {
    auto* manager = engine::SceneObject::Create("manager")->AddComponent<Manager>();
    auto* queue = engine::SceneObject::Create("queue")->AddComponent<ActionQueueManager>();
    Today(0);
    user->_attRewardFlag[0] = false;
    user->_recentDate.SetValue(kToday - 1);
    Manager::DayPassCheck();
    EXPECT_TRUE(user->GetAttRewardFlag(0));
    ASSERT_EQ(queue->_actionList.size(), 1u);
    EXPECT_TRUE(queue->_actionActived);

    // A clock set back before the first start marks and queues nothing.
    queue->EndAction();
    Today(-3);
    user->_recentDate.SetValue(kToday - 1);
    manager->OnDayPass(1);
    EXPECT_TRUE(queue->_actionList.empty());
    for (int i = 0; i < 14; ++i) EXPECT_EQ(user->GetAttRewardFlag(i), i == 0) << i;
}

TEST_F(Attendance, ASkippedDayIsClaimedLaterButTheShipNeedsUnbrokenAttendance) {
    Today(5);
    Attended({0, 1, 2, 4, 5});
    Claimed({0, 1, 2, 4});
    auto* popup = Popup();
    EXPECT_EQ(popup->_attRewards[3]->_stateIndex, 3);
    auto* shipSlot = dynamic_cast<UIAttRewardWithShipSlot*>(popup->_attRewards[5].get());
    ASSERT_NE(shipSlot, nullptr);
    EXPECT_EQ(shipSlot->_serialAttState.currentTabNum, 1) << "day 3 broke the run";
    EXPECT_EQ(popup->_btnState.currentTabNum, 0);

    double before = Coins();
    popup->_attRewards[3]->OnButtonGetReward();
    EXPECT_EQ(Coins(), before + 4);
    popup->_attRewards[3]->OnButtonGetReward();
    EXPECT_EQ(Coins(), before + 4) << "a second claim pays nothing";
    EXPECT_EQ(popup->_attRewards[3]->_stateIndex, 2);

    popup->OnButtonGetTodayReward();
    EXPECT_EQ(Coins(), before + 4 + 6);
    EXPECT_FALSE(user->IsPurchasedShip(kShip)) << "day 3 was not attended";
    EXPECT_EQ(popup->_btnState.currentTabNum, 1);
    // A day after today cannot be claimed.
    popup->OnButtonGetReward(6, "");
    EXPECT_EQ(Coins(), before + 10);
}

TEST_F(Attendance, UnbrokenAttendanceGrantsTheShipAndTheClaimIsSavedAtOnce) {
    core = std::make_shared<GameCoreState>();
    core->Init();
    user = UserData::Instance;
    Today(5);
    Attended({0, 1, 2, 3, 4, 5});
    int saves = 0;
    GameCoreState::onUserDataSaveEnter += QXListener<>(this, [&saves] { ++saves; });
    auto* popup = Popup();
    popup->OnButtonGetTodayReward();
    EXPECT_TRUE(user->IsPurchasedShip(kShip));
    EXPECT_TRUE(user->GetAttRewardGetFlag(5));
    core->WaitForSaveWorker();
    h.Step();
    EXPECT_EQ(saves, 1) << "the claimed day and its ship are written at once";
    GameCoreState::onUserDataSaveEnter.RemoveAllListener();
}

TEST_F(Attendance, ADayWithoutAPackPaysNothing) {
    tuning->_attRewards.resize(3);
    Today(6);
    auto* popup = Popup();
    double before = Coins();
    popup->OnButtonGetTodayReward();
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(user->GetAttRewardGetFlag(6));
    popup->OnButtonGetReward(1, "");
    EXPECT_EQ(Coins(), before + 2);
}

TEST_F(Attendance, TheSlotsCentreTodayInsideTheScrollableRange) {
    struct Case {
        float x, w, viewport, content, want;
    } cases[] = {
        {0, 100, 400, 1400, 0},         // the first slot: the content stays at its start
        {600, 100, 400, 1400, -450},    // a middle slot is centred
        {1300, 100, 400, 1400, -1000},  // the last: no further than the content's end
        {100, 100, 400, 300, 0},        // content narrower than the view
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ModalAttendanceReward::FocusX(c.x, c.w, c.viewport, c.content), c.want) << c.x;
}

TEST_F(Attendance, TheQueueShowsOnePopupAfterAnotherInRealTime) {
    auto* queue = engine::SceneObject::Create("queue")->AddComponent<ActionQueueManager>();
    std::vector<std::string> shown;
    engine::SceneObject* first = engine::SceneObject::Create("first");
    auto* util = first->AddComponent<ActionQueueUtil>();
    util->_delay = 0.5f;
    first->SetActive(false);
    engine::Time::setTimeScale(0);  // a paused game still moves the queue
    queue->RegistAction(
        [&] {
            shown.push_back("first");
            first->SetActive(true);
        },
        0.25f);
    queue->RegistAction([&] { shown.push_back("second"); });
    h.StepSeconds(0.2f);
    EXPECT_TRUE(shown.empty());
    h.StepSeconds(0.1f);
    EXPECT_EQ(shown, std::vector<std::string>{"first"});
    h.StepSeconds(1.0f);
    EXPECT_EQ(shown.size(), 1u) << "the second waits for the first popup to close";
    first->SetActive(false);
    h.StepSeconds(0.4f);
    EXPECT_EQ(shown.size(), 1u) << "then its delay";
    h.StepSeconds(0.2f);
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    queue->ContinuAction();
    EXPECT_FALSE(queue->_actionActived);
    EXPECT_TRUE(queue->_actionList.empty());
}

}  // namespace
