// The stage selection screen. The selectable window runs from four below the
// last cleared stage c to the next stage c + 1; the screen opens on the kept
// stage game's stage when there is one, else on c + 1. Starting sets stage mode,
// the map id "stage" and the stage index, and sends "SELECT"; starting anew over
// a kept game asks first.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"
#include "game/data/StageModel.h"
#include "game/screens/frontend/UIStageInfo.h"
#include "game/screens/frontend/UIStageTrail.h"
#include "game/screens/frontend/UIStageUITrailToMarker.h"

namespace QXPackage::Vorlane {

class MenuStageSelect : public MenuWithTween<MenuStageSelect>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuStageSelect";

    engine::Ref<UIStageInfo> _uiInfo;
    engine::Ref<engine::SceneObject> _oNext;
    engine::Ref<engine::SceneObject> _oPrev;
    engine::Ref<UIStageUITrailToMarker> _uiTrail;
    std::vector<engine::Ref<UIStageTrail>> _stageTrail;
    // 0 the start button, 1 continue and new start.
    TabSelectValue _btnState;
    int _selectIndex = 0;
    std::shared_ptr<StageModel> _sm;

    void OnEnable() override;
    void UpdateUI();

    void ButtonAct_GameStart();
    void OnButtonContinue();
    void OnButtonNewStart();
    void OnButtonNext();
    void OnButtonPrev();
    void CallbackNewStart();
    void StartGame();
    void ContinueGame();
    // Sends "EXIT".
    void OnBackEvent() override;

    // The lowest selectable stage for the last cleared stage c.
    static int FirstSelectable(int cleared);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuStageSelect>::Fields(v);
        v("_uiInfo", _uiInfo);
        v("_oNext", _oNext);
        v("_oPrev", _oPrev);
        v("_uiTrail", _uiTrail);
        v("_stageTrail", _stageTrail);
        v("_btnState", _btnState);
    }

private:
    void AskNewStart(const char* titleKey);
    void Launch(bool continued);
    void MoveToPoint();
};

}  // namespace QXPackage::Vorlane
