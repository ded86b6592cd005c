// Writes the menu notices it is given ("opening", "live", "stateChange",
// "closing", "backEvent") to the log, to show their order on a sample menu.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/IMenuEventHandler.h"
#include "framework/ui/IMenuManagerEventHandler.h"

class SampleMenuSubHandler : public engine::Behaviour,
                             public QXPackage::IMenuEventHandler,
                             public QXPackage::IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "SampleMenuSubHandler";

    void OnMenuOpening() override;
    void OnMenuLive() override;
    void OnMenuStateChange() override;
    void OnMenuClosing() override;
    void OnBackEvent() override;

    template <class V>
    void Fields(V&) {}
};
