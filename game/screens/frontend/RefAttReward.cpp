/*
 * Derives each day's state and the open claims from the day index and the claim flags in the user
 * data. The one-argument forms supply today's index to the forms that do the work.
 */
#include "game/screens/frontend/RefAttReward.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(RefAttReward) {
    type.StaticMethod("GetDayEstFromGameStart", &RefAttReward::GetDayEstFromGameStart);
}

namespace {

bool Claimed(int day) {
    auto user = UserData::Instance;
    return user && user->GetAttRewardGetFlag(day);
}

}  // namespace

int RefAttReward::GetDayEstFromGameStart() {
    auto user = UserData::Instance;
    return user ? user->GetDaysSinceFirstLogin() : 0;
}

int RefAttReward::GetState(int dayIndex) {
    return GetState(dayIndex, GetDayEstFromGameStart());
}

int RefAttReward::GetState(int i, int d) {
    // The range check comes before Claimed, so flags are read only for days 0 to 13. With today 5
    // and nothing claimed, day 3 gives 3, day 5 gives 1 and day 7 gives 0.
    if (i < 0 || i >= kDays || i > d) return 0;
    if (Claimed(i)) return 2;
    return i == d ? 1 : 3;
}

int RefAttReward::GetAttRewardCount() {
    return GetAttRewardCount(GetDayEstFromGameStart());
}

int RefAttReward::GetAttRewardCount(int d) {
    int count = 0;
    // Today 20 is capped to index 13; a negative today skips the loop and yields 0.
    for (int i = 0; i <= std::min(d, kDays - 1); ++i)
        if (!Claimed(i)) ++count;
    // From day index 13 on no further day can open, so zero becomes -1; earlier it stays 0.
    if (count == 0 && d >= kDays - 1) return -1;
    return count;
}

}  // namespace QXPackage::Vorlane
