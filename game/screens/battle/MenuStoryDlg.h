// A story dialogue that, when it opens, hides scene objects that would cover
// it, and when it closes tells its opener, can set a saved flag (so that it is
// shown once) and can start a tutorial.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/screens/battle/MenuStory.h"

namespace QXPackage::Vorlane {

class MenuStoryDlg : public MenuStory {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuStoryDlg";

    bool _closeAndSetFlag = false;
    std::string _flagName;
    std::string _closeAndStartTutorial;
    std::function<void(const std::string&)> _callback;

    void Init(std::function<void(const std::string&)> callback);
    void OnEnable() override;
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuStory::Fields(v);
        v("_closeAndSetFlag", _closeAndSetFlag);
        v("_flagName", _flagName);
        v("_closeAndStartTutorial", _closeAndStartTutorial);
    }
};

}  // namespace QXPackage::Vorlane
