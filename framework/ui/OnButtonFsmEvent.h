// A button that sends a named event to the current state machine (or a parallel one).
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonFsmEvent : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonFsmEvent";
    // -1: the current machine; otherwise the parallel machine of that index.
    int _parallelIndex = -1;
    std::string eventName;
    void ButtonAct() override;

    template <class V>
    void Fields(V& v) {
        v("_parallelIndex", _parallelIndex);
        v("eventName", eventName);
    }
};

}  // namespace QXPackage
