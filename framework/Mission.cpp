/*
 * Keeps mission progress as records by id in the store's map, while MissionEntity holds the
 * missions and their lists. Init must come before calls that change records; without a store they
 * do nothing. IncreaseStep takes a record from state 0 to 1 at the goal and puts the mission on
 * its type's complete list; GetMissionReward pays out, asks for state 3 and takes it off again.
 * Map and lists are changed before the events are raised, so handlers see the new state.
 */
#include "framework/Mission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/Flag.h"
#include "framework/MissionCompleteStepChangeEntity.h"
#include "framework/Wallet.h"

namespace QXPackage {
namespace {

// Integer division drops the unfinished round: step 25 with goal 10 gives 2. Goal 0 gives 0
// instead of dividing by zero.
int WholeGoals(int step, int goal) {
    return goal == 0 ? 0 : step / goal;
}

}  // namespace

// _MissionState is a plain pointer to the store's map and _Mission keeps the store alive, so both
// must change together.
void Mission::Init(std::shared_ptr<IMission> store) {
    _Mission = std::move(store);
    _MissionState = _Mission ? &_Mission->MissionDict() : nullptr;
}

void Mission::ResetStore() {
    _Mission.reset();
    _MissionState = nullptr;
}

// The result points at the stored record, so a later write to that id shows through it.
const MissionState* Mission::Record(const std::string& id) {
    if (!_MissionState) return nullptr;
    auto it = _MissionState->find(id);
    return it == _MissionState->end() ? nullptr : &it->second;
}

bool Mission::IncreaseStep(const std::string& id, int num) {
    if (!_MissionState) return false;
    auto mission = MissionEntity::Find(id);
    if (!mission) {
        engine::Log::Error("--> mission not exist " + id);
        return false;
    }
    const MissionState* found = Record(id);
    MissionState record = found ? *found : MissionState();
    const int oldStep = record.step;
    const int newStep = oldStep + num;
    const int goal = mission->CompleteStep();
    // Only a record in state 0 completes here, and the step isn't cut to the goal: with goal 10,
    // step 8 plus 5 is stored as 13.
    if (record.state == 0 && newStep >= goal) {
        MissionState done(newStep, 1);
        done.clearCount = record.clearCount;
        (*_MissionState)[id] = done;
        AddToCompleteList(mission.get());
        OnStepChange.Raise(mission.get());
        OnComplete.Raise(mission.get());
        return true;
    }
    record.step = newStep;
    (*_MissionState)[id] = record;
    // After completion a loop mission stacks rounds: with goal 10, going from 13 to 22 reaches a
    // second whole goal and raises the event, 13 to 19 doesn't.
    if (mission->type == MissionType::Loop && WholeGoals(newStep, goal) > WholeGoals(oldStep, goal))
        OnStackComplete.Raise(mission.get());
    OnStepChange.Raise(mission.get());
    return false;
}

bool Mission::SetStep(const std::string& id, int num) {
    if (!_MissionState) return false;
    auto mission = MissionEntity::Find(id);
    if (!mission) {
        engine::Log::Error("--> mission not exist " + id);
        return false;
    }
    const int goal = mission->CompleteStep();
    // Judged by step, not state: with goal 10 a stored 12 stays, whatever num is.
    if (const MissionState* r = Record(id); r && r->step >= goal) return false;
    (*_MissionState)[id] = MissionState(num, 0);
    if (num >= goal) {
        AddToCompleteList(mission.get());
        OnComplete.Raise(mission.get());
        return true;
    }
    return false;
}

void Mission::ResetStep(const std::string& id) {
    if (!_MissionState) return;
    // An id without a record gets none, as it already reads as step 0 and state 0.
    if (Record(id)) (*_MissionState)[id] = MissionState(0, 0);
    auto mission = MissionEntity::Find(id);
    OnStepChange.Raise(mission.get());
}

void Mission::ResetStepForLoopMission(const std::string& id) {
    if (!_MissionState) return;
    const MissionState* r = Record(id);
    auto mission = MissionEntity::Find(id);
    if (!r || !mission) return;
    // Whole rounds are dropped and the rest kept: step 25 with goal 10 goes on from 5. Goal 0
    // keeps the step, as a remainder by 0 is undefined.
    const int goal = mission->CompleteStep();
    (*_MissionState)[id] = MissionState(goal == 0 ? r->step : r->step % goal, 0);
    OnStepChange.Raise(mission.get());
}

bool Mission::GetMissionReward(const std::string& id, float bonusPercent) {
    if (!_MissionState) return false;
    const MissionState* r = Record(id);
    if (!r || r->state > 2) return false;
    auto mission = MissionEntity::Find(id);
    if (!mission) {
        engine::Log::Error("--> mission not exist " + id);
        return false;
    }
    // Read before the record is overwritten, because r points into the map.
    const bool wasTwo = r->state == 2;
    const MissionState taken = r->ChangeState(3);
    (*_MissionState)[id] = taken;
    // A loop mission is paid once per whole goal: step 25 with goal 10 pays twice.
    const int payouts =
        mission->type == MissionType::Loop ? WholeGoals(taken.step, mission->CompleteStep()) : 1;
    // bonusPercent is a fraction: 0.5 multiplies each cost by 1.5.
    const float scale = 1.0f + bonusPercent;
    Wallet noWallet;
    Wallet& wallet = Wallet::Instance ? *Wallet::Instance : noWallet;
    for (int i = 0; i < payouts; ++i) {
        for (const Cost& cost : mission->reward.goodCost) wallet.AddCredit(std::vector<Cost>{cost * scale});
        if (Flag::Instance)
            for (const std::string& flag : mission->reward.flagSetup) Flag::Instance->SetFlag(flag, 1);
    }
    RemoveFromCompleteList(mission.get());
    OnRewardGetted.Raise(mission.get(), wasTwo);
    return true;
}

bool Mission::IsCompleted(const std::string& id) {
    const MissionState* r = Record(id);
    return r && r->state > 0;
}

bool Mission::IsRewardGetted(const std::string& id) {
    const MissionState* r = Record(id);
    return r && r->state > 2;
}

// -1 means no store; 0 also stands for an id without a record.
int Mission::GetMissionState(const std::string& id) {
    if (!_MissionState) return -1;
    const MissionState* r = Record(id);
    return r ? r->state : 0;
}

int Mission::GetCurrentStep(const std::string& id) {
    const MissionState* r = Record(id);
    return r ? r->step : 0;
}

int Mission::GetClearCount(const std::string& id) {
    const MissionState* r = Record(id);
    return r ? r->clearCount : 0;
}

// Hands out the live list, while the overload with a tag builds a new one.
MissionEntity::List& Mission::GetMissionList(MissionType type) {
    switch (type) {
        case MissionType::Daily:
            return MissionEntity::_DailyMission;
        case MissionType::Weekly:
            return MissionEntity::_WeeklyMission;
        case MissionType::Once:
            return MissionEntity::_OnceMission;
        case MissionType::Serial:
            return MissionEntity::_SerialMission;
        default:
            return MissionEntity::_LoopMission;
    }
}

MissionEntity::List Mission::GetMissionList(MissionType type, const std::string& tag) {
    MissionEntity::List out;
    for (auto& m : GetMissionList(type))
        if (tag.empty() || m->tag == tag) out.push_back(m);
    return out;
}

MissionEntity::List Mission::GetActivedMissionList(MissionType type, const std::string& tag) {
    MissionEntity::List out;
    for (auto& m : GetMissionList(type, tag))
        if (!IsRewardGetted(m->id)) out.push_back(m);
    return out;
}

int Mission::GetMissionListCount(MissionType type, const std::string& tag) {
    return int(GetMissionList(type, tag).size());
}

MissionEntity::List* Mission::CompleteList(MissionType type) {
    switch (type) {
        case MissionType::Loop:
            return &MissionEntity::_CompleteLoopMission;
        case MissionType::Daily:
            return &MissionEntity::_CompleteDailyMission;
        case MissionType::Weekly:
            return &MissionEntity::_CompleteWeeklyMission;
        case MissionType::Once:
            return &MissionEntity::_CompleteOnceMission;
        case MissionType::Serial:
            return &MissionEntity::_CompleteSerialMission;
        default:
            return nullptr;
    }
}

int Mission::CountCompleteMissionCount(MissionType type) {
    // Null means the type has no list of its own; the count is then the sum of the four lists
    // below.
    if (const MissionEntity::List* l = CompleteList(type)) return int(l->size());
    return int(MissionEntity::_CompleteLoopMission.size() + MissionEntity::_CompleteDailyMission.size() +
               MissionEntity::_CompleteWeeklyMission.size() + MissionEntity::_CompleteOnceMission.size());
}

void Mission::CleanUpCompleteMissionList() {
    for (MissionType t : {MissionType::Loop, MissionType::Daily, MissionType::Weekly, MissionType::Once}) {
        MissionEntity::List& l = *CompleteList(t);
        // Only missions in state 1, completed but not yet rewarded, stay listed.
        l.erase(std::remove_if(l.begin(), l.end(), [](auto& m) { return GetMissionState(m->id) != 1; }),
                l.end());
    }
}

void Mission::CacheCompleteStep() {
    for (auto& m : MissionEntity::list)
        if (auto* changing = dynamic_cast<MissionCompleteStepChangeEntity*>(m.get()))
            changing->CacheCompleteStep();
}

void Mission::AddToCompleteList(MissionEntity* mission) {
    if (!mission) return;
    // The entity must already be owned by a shared_ptr, or shared_from_this throws.
    if (MissionEntity::List* l = CompleteList(mission->type)) l->push_back(mission->shared_from_this());
}

void Mission::RemoveFromCompleteList(MissionEntity* mission) {
    if (!mission) return;
    if (MissionEntity::List* l = CompleteList(mission->type)) {
        // Matched by object, not by id, and only the first match is removed.
        auto it = std::find_if(l->begin(), l->end(), [&](auto& m) { return m.get() == mission; });
        if (it != l->end()) l->erase(it);
    }
}

}  // namespace QXPackage
