// Identifiers of the game's services (settings): the achievement for each count
// of chapters cleared (1, 5, 10, 15, 20), the leaderboard, and the game's id in
// the inquiry mail.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/Pref.h"

namespace QXPackage::Vorlane {

class PrefServices : public Pref<PrefServices> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PrefServices";
    static constexpr std::array<int, 5> kAchievementCounts = {1, 5, 10, 15, 20};

    std::string achievementClear1 = "achievement_chapter_1";
    std::string achievementClear5 = "achievement_chapter_5";
    std::string achievementClear10 = "achievement_chapter_10";
    std::string achievementClear15 = "achievement_chapter_15";
    std::string achievementClear20 = "achievement_chapter_20";
    std::string leaderboardId = "leaderboard_stages";
    std::string inquiryId = "dlwrvi";

    void LoadPref() override {}
    void SavePref() override {}
    void ResetPref() override {}

    // The achievement id for a count of chapters cleared; empty for any other count.
    std::string AchievementFor(int chaptersCleared) const;
    // The settings asset's values, or the defaults when none is loaded.
    static const PrefServices& Current();

    template <class V>
    void Fields(V& v) {
        v("achievementClear1", achievementClear1);
        v("achievementClear5", achievementClear5);
        v("achievementClear10", achievementClear10);
        v("achievementClear15", achievementClear15);
        v("achievementClear20", achievementClear20);
        v("leaderboardId", leaderboardId);
        v("inquiryId", inquiryId);
    }
};

}  // namespace QXPackage::Vorlane
