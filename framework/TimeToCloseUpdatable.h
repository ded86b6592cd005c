// Closes its menu on the first frame whose clock is later than `destroyTime`
// seconds after the menu started opening, once per opening: through the menu
// manager by the object's name, or by the menu's own Close.
#pragma once

#include <string_view>

#include "framework/DeadlineUpdatable.h"
#include "framework/ui/IMenuEventHandler.h"

namespace QXPackage {

class TimeToCloseUpdatable : public DeadlineUpdatable, public IMenuEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.TimeToCloseUpdatable";

    bool closeWithMenuManager = true;
    // Set until the menu opens: there is nothing to close before that.
    bool isClosed = true;

    void OnMenuOpening() override;
    void OnMenuLive() override {}
    void OnMenuStateChange() override {}
    void OnMenuClosing() override {}

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

    template <class V>
    void Fields(V& v) {
        DeadlineUpdatable::Fields(v);
        v("closeWithMenuManager", closeWithMenuManager);
    }
};

}  // namespace QXPackage
