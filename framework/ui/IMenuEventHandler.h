// A component on a menu's own object that follows the menu's life: it is told
// when the menu starts opening, becomes live, changes state and starts closing.
// There is no call for the menu's death.
#pragma once

namespace QXPackage {

class IMenuEventHandler {
public:
    virtual ~IMenuEventHandler() = default;
    virtual void OnMenuOpening() = 0;
    virtual void OnMenuLive() = 0;
    virtual void OnMenuStateChange() = 0;
    virtual void OnMenuClosing() = 0;
};

}  // namespace QXPackage
