// The mission service: advances steps, marks completion, pays rewards through
// the wallet and the flags, and raises events for mission screens. Progress
// lives in a store (IMission) handed to Init; until then every progress
// operation takes its path for a missing store (false, 0 or -1, or nothing).
// Nothing resets daily or weekly missions by itself. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "framework/IMission.h"
#include "framework/MissionEntity.h"
#include "framework/QXAction.h"

namespace QXPackage {

class Mission {
public:
    static inline std::shared_ptr<IMission> _Mission;
    static inline engine::Dictionary<std::string, MissionState>* _MissionState = nullptr;

    static inline QXAction<MissionEntity*> OnComplete;
    static inline QXAction<MissionEntity*> OnStackComplete;
    static inline QXAction<MissionEntity*> OnStepChange;
    // With whether the state before taking the reward was 2.
    static inline QXAction<MissionEntity*, bool> OnRewardGetted;

    static void Init(std::shared_ptr<IMission> store);

    // True when this call completed the mission.
    static bool IncreaseStep(const std::string& id, int num);
    // True when the set step reaches the goal.
    static bool SetStep(const std::string& id, int num);
    static void ResetStep(const std::string& id);
    static void ResetStepForLoopMission(const std::string& id);
    // True when the reward was taken (paid, or nothing to pay).
    static bool GetMissionReward(const std::string& id, float bonusPercent);

    static bool IsCompleted(const std::string& id);
    static bool IsRewardGetted(const std::string& id);
    // The stored state; 0 without a record, -1 without a store.
    static int GetMissionState(const std::string& id);
    static int GetCurrentStep(const std::string& id);
    // The stored clear count; 0 without a store or record.
    static int GetClearCount(const std::string& id);

    static MissionEntity::List& GetMissionList(MissionType type);
    static MissionEntity::List GetMissionList(MissionType type, const std::string& tag);
    static MissionEntity::List GetActivedMissionList(MissionType type, const std::string& tag);
    static int GetMissionListCount(MissionType type, const std::string& tag);
    static int CountCompleteMissionCount(MissionType type);
    static void CleanUpCompleteMissionList();
    static void CacheCompleteStep();
    static void AddToCompleteList(MissionEntity* mission);
    static void RemoveFromCompleteList(MissionEntity* mission);

    // Forgets the store (tests).
    static void ResetStore();

private:
    static MissionEntity::List* CompleteList(MissionType type);
    static const MissionState* Record(const std::string& id);
};

}  // namespace QXPackage
