// The attendance popup: one slot per day of the first fourteen, today's claim
// button and the claim effects. Today's claim grants the day's ship when every
// earlier day was attended; a slot's claim (a missed day) never does. A claim
// pays the day's pack once, marks the progress changed and saves at once, so a
// claimed day and its ship survive a crash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"
#include "game/screens/frontend/UIAttRewardSlot.h"

namespace QXPackage::Vorlane {

class ModalAttendanceReward : public MenuWithTween<ModalAttendanceReward>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalAttendanceReward";

    engine::Ref<engine::ScrollRect> _scrollRect;
    std::vector<engine::Ref<UIAttRewardSlot>> _attRewards;
    // 0 today's reward can be claimed, 1 it cannot.
    TabSelectValue _btnState;
    engine::Ref<engine::SceneObject> _effGet;
    engine::Ref<engine::SceneObject> _effGetWide;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    void FocusToTodaySlot();
    void Notice() {}
    void OnButtonGetTodayReward();
    void OnButtonGetReward(int index, const std::string& rewardShipId);
    void OnBackEvent() override;

    // The content's x that centres slot x (width w) in a viewport V wide over content C wide.
    static float FocusX(float slotX, float slotWidth, float viewport, float content);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<ModalAttendanceReward>::Fields(v);
        v("_scrollRect", _scrollRect);
        v("_attRewards", _attRewards);
        v("_btnState", _btnState);
        v("_effGet", _effGet);
        v("_effGetWide", _effGetWide);
    }

private:
    engine::Routine NoticeLater();
};

}  // namespace QXPackage::Vorlane
