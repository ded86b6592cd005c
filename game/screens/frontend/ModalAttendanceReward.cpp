/*
 * Runs the attendance popup: it draws the day slots, scrolls to today's and pays out claims.
 * Today's button works out whether the day's ship is due and passes it to OnButtonGetReward, where
 * the claim rules are enforced. A claim pays the pack, plays the effect, adds the ship, sets the
 * claimed flag, saves, and then raises the list event that redraws the popup while it is enabled.
 */
#include "game/screens/frontend/ModalAttendanceReward.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/Audio.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/ModelStable.h"
#include "framework/ui/MenuManager.h"
#include "game/data/GameCoreState.h"
#include "game/data/GameState.h"
#include "game/data/PrefGame.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/RefAttReward.h"
#include "game/screens/frontend/ToasterList.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalAttendanceReward) {
    type.BaseType<Menu>();
    type.Method("OnButtonGetTodayReward", &ModalAttendanceReward::OnButtonGetTodayReward);
    type.Method("OnButtonGetReward", &ModalAttendanceReward::OnButtonGetReward);
    type.Method("OnBackEvent", &ModalAttendanceReward::OnBackEvent);
    type.Method("Notice", &ModalAttendanceReward::Notice);
}

namespace {

// Null for a day outside the tuning table or when the tuning is missing; such a day can still be
// claimed, but pays no pack.
const RewardPack* PackOf(int day) {
    auto tuning = PrefGame::Instance();
    if (!tuning || day < 0 || size_t(day) >= tuning->_attRewards.size()) return nullptr;
    return &tuning->_attRewards[size_t(day)];
}

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// With x 500, w 100, viewport 400 and content 1200, the result is -500 - 50 + 200 = -350, inside
// the limits -800 to 0. A slot at x 0 gives 150, held at 0 so no gap opens on the left. Content
// narrower than the viewport makes low positive; min brings it to 0, because clamp needs its lower
// bound not above the upper.
float ModalAttendanceReward::FocusX(float x, float w, float viewport, float content) {
    float low = -(content - viewport);
    return std::clamp(-x - w / 2 + viewport / 2, std::min(low, 0.0f), 0.0f);
}

void ModalAttendanceReward::OnEnable() {
    if (_effGet) _effGet->SetActive(false);
    if (_effGetWide) _effGetWide->SetActive(false);
    UpdateUI();
    RefAttReward::_OnAttRewardListChange += {this, &ModalAttendanceReward::UpdateUI};
    FocusToTodaySlot();
    StartRoutine(NoticeLater());
}

void ModalAttendanceReward::OnDisable() {
    RefAttReward::_OnAttRewardListChange -= {this, &ModalAttendanceReward::UpdateUI};
}

engine::Routine ModalAttendanceReward::NoticeLater() {
    co_await engine::WaitSeconds(0.1f);
    Notice();
}

void ModalAttendanceReward::UpdateUI() {
    for (size_t i = 0; i < _attRewards.size(); ++i)
        if (_attRewards[i]) _attRewards[i]->Init(int(i));
    int d = RefAttReward::GetDayEstFromGameStart();
    // State 1 means claimable and selects tab 0. Past the last day the button keeps its earlier
    // state.
    if (d >= 0 && d < RefAttReward::kDays) _btnState.Select(RefAttReward::GetState(d) == 1 ? 0 : 1);
}

void ModalAttendanceReward::FocusToTodaySlot() {
    int d = RefAttReward::GetDayEstFromGameStart();
    if (d < 0 || d >= RefAttReward::kDays || size_t(d) >= _attRewards.size() || !_scrollRect) return;
    // Ends any leftover scrolling, which could carry the content away from the position set below.
    _scrollRect->StopMovement();
    engine::RectTransform* slot = RectOf(_attRewards[size_t(d)].get());
    engine::RectTransform* content = _scrollRect->content.get();
    // Without a separate viewport, the scroll area's own rectangle gives the visible width.
    engine::RectTransform* viewport =
        _scrollRect->viewport ? _scrollRect->viewport.get() : RectOf(_scrollRect.get());
    if (!slot || !content || !viewport) return;
    content->anchoredPosition = {
        FocusX(slot->anchoredPosition.x, slot->size().x, viewport->size().x, content->size().x), 0};
}

void ModalAttendanceReward::OnButtonGetTodayReward() {
    int d = RefAttReward::GetDayEstFromGameStart();
    if (d < 0 || d >= RefAttReward::kDays || RefAttReward::GetState(d) != 1) return;
    auto user = UserData::Instance;
    bool unbroken = true;
    // Checks the attended flags, which are separate from the claimed flags: day 3 needs days 0, 1
    // and 2 attended, whether or not they were claimed. On day 0 the loop does not run, so the
    // ship is due.
    for (int i = 0; i < d; ++i)
        if (!user || !user->GetAttRewardFlag(i)) unbroken = false;
    const RewardPack* pack = PackOf(d);
    std::string ship = unbroken && pack && !pack->itemId.empty() ? pack->itemId.front() : std::string();
    OnButtonGetReward(d, ship);
}

void ModalAttendanceReward::OnButtonGetReward(int index, const std::string& rewardShipId) {
    auto user = UserData::Instance;
    int d = RefAttReward::GetDayEstFromGameStart();
    // Past days may be claimed, future ones not. Once the fourteen days are over, d exceeds every
    // valid index, so unclaimed slots stay open.
    if (!user || index < 0 || index >= RefAttReward::kDays || index > d) return;
    if (user->GetAttRewardGetFlag(index)) return;
    Audio::PlayOneShot("complete");
    const RewardPack* pack = PackOf(index);
    if (pack)
        if (auto state = ModelStable<GameState>::Instance()) state->GetRewardPack(*pack);
    // A pack that lists an item uses the wide effect, even when this claim grants no ship.
    engine::SceneObject* eff = pack && !pack->itemId.empty() ? _effGetWide.get() : _effGet.get();
    if (eff) {
        if (size_t(index) < _attRewards.size())
            if (auto* slot = RectOf(_attRewards[size_t(index)].get()))
                if (auto* r = eff->GetComponent<engine::RectTransform>())
                    r->anchoredPosition = slot->anchoredPosition;
        // Switching off and on restarts an effect still active from an earlier claim.
        eff->SetActive(false);
        eff->SetActive(true);
    }
    // The toast appears only if the ship was really added; one already owned is skipped quietly.
    if (!rewardShipId.empty() && !user->IsPurchasedShip(rewardShipId) && user->BuyShip(rewardShipId)) {
        auto row = ShipModel::GetShip(rewardShipId);
        if (auto* toasts = ToasterList::Instance(); toasts && row)
            toasts->AddMessage(row->Icon(),
                               CompositeFormat::Apply(Localization::Get("devShip"), {row->GetName()}));
    }
    user->SetAttRewardGetFlag(index, true);
    // Kept at once: a claimed day and its ship must not be lost to a crash before the next turn's save.
    GameCoreState::ImmediatelySaveUserData();
    // Raised after the flag is set, so listeners that redraw read the day as claimed.
    RefAttReward::_OnAttRewardListChange.Raise();
    UpdateUI();
}

void ModalAttendanceReward::OnBackEvent() {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<ModalAttendanceReward>(sceneObject());
}

}  // namespace QXPackage::Vorlane
