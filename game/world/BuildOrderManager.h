// The opponents' designer-authored orders: the build orders their build slots
// work through (every opponent uses the first) and one ship order per unit task.
// A stable model loaded from "Model"; the run-time copy is Instance().
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/ModelStable.h"
#include "game/world/BuildOrder.h"
#include "game/world/ShipOrder.h"

namespace QXPackage::Vorlane {

class BuildOrderManager : public ModelStable<BuildOrderManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BuildOrderManager";

    std::shared_ptr<BuildOrderManager> referenceScript;  // authored; nothing reads it
    std::vector<BuildOrder> _aiBuilds;
    std::vector<ShipOrder> _aiShips;

    // The first build order; null (logged) when none is authored.
    const BuildOrder* GetBuildAction() const;
    // The ship order of that task, else the first; null when none is authored.
    const ShipOrder* GetShipAction(ShipActionType type) const;

    // Makes this the live instance (tests and start-up).
    void Register() { SetInstance(std::static_pointer_cast<BuildOrderManager>(shared_from_this())); }
    static void Clear() { SetInstance(nullptr); }

    template <class V>
    void Fields(V& v) {
        v("_aiBuilds", _aiBuilds);
        v("_aiShips", _aiShips);
    }
};

}  // namespace QXPackage::Vorlane
