// The front end's main screen: the game-type menu. Its buttons only send named
// events to the current state machine, whose graph opens the chosen screen.
// Stage mode stays locked until the first chapter is cleared: the stage button
// is then replaced by a locked one that only explains why.
#pragma once

#include <string_view>

#include "engine/resources/AssetReference.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class MenuSelectGameType : public MenuWithTween<MenuSelectGameType> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuSelectGameType";

    // 0 the stage button, 1 the locked stage button.
    TabSelectValue _stageModeState;
    engine::AssetReference _helpRef;

    void OnEnable() override;
    void UpdateUI();

    void OnButtonCustome();
    void OnButtonCampaign();
    void OnButtonStage();
    void OnButtonManageShip();
    void OnButtonOption();
    void OnButtonHelp();
    void OnButtonLockedStageMode();

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuSelectGameType>::Fields(v);
        v("_stageModeState", _stageModeState);
        v("_helpRef", _helpRef);
    }
};

}  // namespace QXPackage::Vorlane
