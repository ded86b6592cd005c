// The result screen of a story chapter: as the stage's, with the button sets
// tab 0 (lost, or the last chapter: no next button), tab 1 (the next chapter)
// and tab 2 (the next chapter is not open yet).
#pragma once

#include <string>
#include <string_view>

#include "game/screens/battle/ResultScreen.h"

namespace QXPackage::Vorlane {

class MenuStoryResult : public ResultScreen<MenuStoryResult> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuStoryResult";

    void OnEnable() override;
    void UpdateUI();
    void OnButtonNext();
    // The button set for chapter index k of a table of count chapters, days after the first login.
    static int ButtonTab(bool won, int32_t k, int32_t count, int32_t days, int32_t nextOpenDay);
    // "campaign03" for chapter index 2.
    static std::string MapId(int32_t chapterIndex);
};

}  // namespace QXPackage::Vorlane
