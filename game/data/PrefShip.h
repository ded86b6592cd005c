// Display entry of a ship type: its inline sprite name (as in "<sprite name=warden>")
// and icon.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class PrefShip {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PrefShip";

    ShipType _type = ShipType::None;
    std::string _spriteName;
    std::shared_ptr<engine::Sprite> _icon;

    // The localised name of the ship type.
    std::string _typeName() const;

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_spriteName", _spriteName);
        v("_icon", _icon);
    }
};

}  // namespace QXPackage::Vorlane
