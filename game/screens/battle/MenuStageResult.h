// The result screen of a stage: the stage number, the title, the score with
// its parts, the reward paid with the rewarded-ad double, and the button sets:
// tab 0 without a next button (a first loss), tab 1 with the next stage (won,
// or the stage was cleared before).
#pragma once

#include <string_view>

#include "game/screens/battle/ResultScreen.h"

namespace QXPackage::Vorlane {

class MenuStageResult : public ResultScreen<MenuStageResult> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuStageResult";

    void OnEnable() override;
    void UpdateUI();
    void OnButtonNext();
    // The button set: 1 with the next stage, 0 without.
    static int ButtonTab(bool won, int32_t clearedStageIndex, int32_t level);
};

}  // namespace QXPackage::Vorlane
