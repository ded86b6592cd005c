// A cosmetic part that the hangar places on ship models; the rows are also filed
// by part type, in registration order.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/ModelList.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class ShipCustomParts : public ModelList<ShipCustomParts> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipCustomParts";

    ShipCustomPartType _type = ShipCustomPartType::Body;
    std::shared_ptr<engine::Sprite> _icon;
    std::string _template;  // resource path of the object template

    static std::map<ShipCustomPartType, std::vector<std::shared_ptr<ShipCustomParts>>> _TypeList;

    void Assign() override;
    std::string Name() const;

    template <class V>
    void Fields(V& v) {
        ModelList<ShipCustomParts>::Fields(v);
        v("_type", _type);
        v("_icon", _icon);
        v("_template", _template);
    }
};

}  // namespace QXPackage::Vorlane
