// An effect card shown for a tech node (a plain designer asset that the node
// lists in `_effect`, not a table row).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/resources/Asset.h"

namespace QXPackage::Vorlane {

class TechEffect : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TechEffect";

    std::string _id;  // equal to the asset name
    std::string _linkedTechId;
    std::shared_ptr<engine::Sprite> _defaultIcon;
    std::string _note;

    virtual std::shared_ptr<engine::Sprite> Icon() const { return _defaultIcon; }
    virtual std::string Name() const;  // "te-" + id, localised
    virtual std::string Desc() const;  // "ted-" + id, localised

    void ObjectNameToID() { _id = name(); }

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_linkedTechId", _linkedTechId);
        v("_defaultIcon", _defaultIcon);
        v("_note", _note);
    }
};

}  // namespace QXPackage::Vorlane
