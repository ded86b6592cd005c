// What the framework core asks of the menu service (MenuManager): the objects of
// its menu panels, which are told of a language change, and the
// not-enough-currency dialog. The menu manager registers itself as the current
// service while it lives (SetCurrent(this) when it wakes, SetCurrent(nullptr)
// when it is destroyed); without one, these requests do nothing.
#pragma once

#include <functional>
#include <vector>

#include "framework/CostType.h"

namespace engine {
class SceneObject;
}

namespace QXPackage {

class IMenuService {
public:
    virtual ~IMenuService() = default;

    // The objects of the menu panels (MenuManager.menuPanel), in list order.
    virtual std::vector<engine::SceneObject*> MenuPanelObjects() = 0;
    // Opens a new copy of the settings' not-enough-currency dialog on the modal
    // panel, initialised for the short kind (and the callbacks when given), then
    // returns to the previously used panel.
    virtual void OpenCreditShopModal(CostType lack, std::function<void()> yes, std::function<void()> no) = 0;

    static IMenuService* Current() { return current(); }
    static void SetCurrent(IMenuService* service) { current() = service; }

private:
    static IMenuService*& current() {
        static IMenuService* service = nullptr;
        return service;
    }
};

}  // namespace QXPackage
