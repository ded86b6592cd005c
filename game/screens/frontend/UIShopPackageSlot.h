// One card of the shop's package page: the designs of a package by name, the
// owned ones ticked, and a button that opens the ship page on the first one
// still missing (hidden once the whole package is owned).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class UIShopPackageSlot : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShopPackageSlot";

    std::vector<std::string> _itemIds;
    engine::Ref<engine::Text> _tItems;
    engine::Ref<engine::SceneObject> _oShow;
    engine::Ref<engine::SceneObject> _oAllOwned;

    // The first design of the package the player does not own and the shop sells.
    std::string FirstMissing() const;

    void OnEnable() override { UpdateUI(); }
    void UpdateUI();
    void OnButtonShow();

    template <class V>
    void Fields(V& v) {
        v("_itemIds", _itemIds);
        v("_tItems", _tItems);
        v("_oShow", _oShow);
        v("_oAllOwned", _oAllOwned);
    }
};

}  // namespace QXPackage::Vorlane
