// The chapter selection screen. It opens on the kept story game's chapter, else
// on the chapter after the last cleared one when the player last played that
// one, else on the chapter last played. A chapter is offered when its open day
// has come and it is at most the one after the last cleared chapter; starting
// sets story mode and the chapter's map id and sends "SELECT"; starting anew
// over a kept story game asks first.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"
#include "game/screens/frontend/UICampaignSlot.h"
#include "game/screens/frontend/UICampaignUITrailToMarker.h"

namespace QXPackage::Vorlane {

class CampaingStageMarker;

class MenuCampaignSelect : public MenuWithTween<MenuCampaignSelect>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuCampaignSelect";

    std::vector<engine::Ref<UICampaignSlot>> _stageInfo;
    // 0 open, 1 locked.
    TabSelectValue _state;
    // 0 start, 1 continue and new start, 2 locked.
    TabSelectValue _btnState;
    // Nakar, Union, Mir.
    std::vector<engine::Ref<engine::SceneObject>> _counterNation;
    engine::Ref<engine::Text> _tReward;
    engine::Ref<engine::SceneObject> _oNext;
    engine::Ref<engine::SceneObject> _oPrev;
    engine::Ref<UICampaignUITrailToMarker> _uiTrail;
    int _selectIndex = 0;

    void OnEnable() override;
    void UpdateUI();

    void ButtonAct_Start();
    void OnButtonContinue();
    void OnButtonNewStart();
    void OnButtonNext();
    void OnButtonPrev();
    void CallbackNewStart();
    void StartGame();
    void ContinueGame();
    // Sends "EXIT".
    void OnBackEvent() override;

    // The chapter the screen opens on, before clamping to the table.
    static int OpeningIndex(int keptIndex, int recent, int cleared);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuCampaignSelect>::Fields(v);
        v("_stageInfo", _stageInfo);
        v("_state", _state);
        v("_btnState", _btnState);
        v("_counterNation", _counterNation);
        v("_tReward", _tReward);
        v("_oNext", _oNext);
        v("_oPrev", _oPrev);
        v("_uiTrail", _uiTrail);
    }

private:
    int SlotCount() const;
    int Days() const;
    void AskNewStart(const char* titleKey);
    void Launch(bool continued);
    void MoveToPoint();
};

}  // namespace QXPackage::Vorlane
