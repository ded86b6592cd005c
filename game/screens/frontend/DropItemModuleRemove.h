// The module editor's removal area: a fitted module dropped here is taken off
// the design.
#pragma once

#include <string_view>

#include "game/screens/frontend/DropItem.h"

namespace QXPackage::Vorlane {

class DropItemModuleRemove : public DropItem {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.DropItemModuleRemove";

    void DropItemAction() override;
};

}  // namespace QXPackage::Vorlane
