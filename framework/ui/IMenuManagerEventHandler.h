// A component on a menu's own object that answers the back key for a menu whose
// back control is InvokeBackEvent.
#pragma once

namespace QXPackage {

class IMenuManagerEventHandler {
public:
    virtual ~IMenuManagerEventHandler() = default;
    virtual void OnBackEvent() = 0;
};

}  // namespace QXPackage
