/*
 * Maps a count of cleared chapters to an achievement id and gives access to the settings in force.
 */
#include "game/data/PrefServices.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(PrefServices) {
    type.BaseType<Pref<>>();
}

// Only exact counts match: 5 gives an id, 6 an empty string. The cases must stay in step with
// kAchievementCounts.
std::string PrefServices::AchievementFor(int chaptersCleared) const {
    switch (chaptersCleared) {
        case 1:
            return achievementClear1;
        case 5:
            return achievementClear5;
        case 10:
            return achievementClear10;
        case 15:
            return achievementClear15;
        case 20:
            return achievementClear20;
        default:
            return "";
    }
}

// Instance is asked on every call, so loaded settings take over from the defaults.
const PrefServices& PrefServices::Current() {
    static const PrefServices defaults;
    const auto& loaded = Instance();
    return loaded ? *loaded : defaults;
}

}  // namespace QXPackage::Vorlane
