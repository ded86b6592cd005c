// One cell of the shop's ship list: the design's icon, name and price (or its
// owned mark) and the highlight of the selected design; a tap selects it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class UIShopShipSlot : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShopShipSlot";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tCost;
    engine::Ref<engine::SceneObject> _oOwned;
    engine::Ref<engine::SceneObject> _oSelected;
    std::string _shipId;

    // Shows the design, or hides the cell for an empty id.
    void Init(const std::string& shipId, bool selected);
    void OnButtonSelect();

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_tName", _tName);
        v("_tCost", _tCost);
        v("_oOwned", _oOwned);
        v("_oSelected", _oSelected);
    }
};

}  // namespace QXPackage::Vorlane
