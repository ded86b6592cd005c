// A button that sends its event to the story state machine (TuFsmEntity.fsm);
// with isDontRepeat a second press within 1 s is ignored.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonTuFsmEvent : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonTuFsmEvent";

    bool isDontRepeat = true;
    bool isClicked = false;
    std::string eventName;

    void ButtonAct() override;
    void OnEnable() override { isClicked = false; }
    void OnDisable() override;
    void OnClickCancel() { isClicked = false; }

    template <class V>
    void Fields(V& v) {
        v("isDontRepeat", isDontRepeat);
        v("eventName", eventName);
    }
};

}  // namespace QXPackage
