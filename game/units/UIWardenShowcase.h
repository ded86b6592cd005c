// A showcase of the flagship design the player has equipped: its showcase
// (or fragment) model under the anchor, on a chosen render layer, redrawn when
// a design is assigned to the flagship. Shows nothing before the player's data exists.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class UIWardenShowcase : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIWardenShowcase";

    engine::Ref<engine::Transform> _showcase;
    bool _useFragmentModel = false;
    std::string _layerName;

    void UpdateUI();
    void OnShipAssign(ShipType type);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_showcase", _showcase);
        v("_useFragmentModel", _useFragmentModel);
        v("_layerName", _layerName);
    }

private:
    bool _listening = false;
};

}  // namespace QXPackage::Vorlane
