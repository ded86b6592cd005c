// A design cell for lists of designs on sale: drawn like UIShipSlot, but it
// does not redraw itself when a design is bought; its list redraws it.
#pragma once

#include <string_view>

#include "game/screens/frontend/UIShipSlot.h"

namespace QXPackage::Vorlane {

class UIShipSlotPurchase : public UIShipSlot {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipSlotPurchase";

protected:
    bool ListensToPurchases() const override { return false; }
};

}  // namespace QXPackage::Vorlane
