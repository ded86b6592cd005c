// A menu option that answers the back key (its menu's back control is
// InvokeBackEvent) by sending an event to the current state machine.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/IMenuManagerEventHandler.h"

namespace QXPackage {

class MenuOptFsmBack : public engine::Behaviour, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuOptFsmBack";
    std::string eventName = "BACK";

    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        v("eventName", eventName);
    }
};

}  // namespace QXPackage
