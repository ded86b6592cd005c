// A mineral (id "mineral_{name}"); no rule uses minerals beyond these lookups.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "framework/ModelList.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

// A table row type that passes itself to ModelList; the inherited id is the key for both the row
// lookup and the localised texts.
class MineralModel : public ModelList<MineralModel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MineralModel";

    std::string _explanation;
    MineralType _mineralType = MineralType::None;
    std::string _template;  // resource path of the object template
    std::shared_ptr<engine::Sprite> _icon;
    engine::Color _color;

    static std::string MakeId(MineralType type);
    // Returns a mineral row, whatever the method's name suggests.
    static std::shared_ptr<MineralModel> GetPlanet(MineralType type);
    std::string GetName() const;
    std::string GetDesc() const;

    // Visits the base's fields first, then its own by name; a member left out here is not seen by
    // the visitor.
    template <class V>
    void Fields(V& v) {
        ModelList<MineralModel>::Fields(v);
        v("_explanation", _explanation);
        v("_mineralType", _mineralType);
        v("_template", _template);
        v("_icon", _icon);
        v("_color", _color);
    }
};

}  // namespace QXPackage::Vorlane
