// A planet level-up option (id "plv_{type}"): from which planet level it is
// offered, whether a planet may take it only once, and its amount. The amounts of
// ProductionBoost and UnitCapIncrease are drawn anew into this shared row each
// time options are offered, so what the description shows is what is applied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/ModelList.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class PlanetLevel : public ModelList<PlanetLevel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PlanetLevel";

    std::string _explanation;
    PlanetLVType _type = PlanetLVType::None;
    bool _OneTimeLimit = false;
    int32_t _LevelLimit = 0;  // offered from this planet level on; always at exactly this level
    std::string _categoryId;
    std::shared_ptr<engine::Sprite> _icon;
    int32_t _addRatio = 0;

    static std::string MakeId(PlanetLVType type);
    static std::shared_ptr<PlanetLevel> GetPlanetLevel(PlanetLVType type);

    std::string Name() const;
    std::string Desc() const;
    std::string CaterogyName() const;
    void ObjectNameToID();

    template <class V>
    void Fields(V& v) {
        ModelList<PlanetLevel>::Fields(v);
        v("_explanation", _explanation);
        v("_type", _type);
        v("_OneTimeLimit", _OneTimeLimit);
        v("_LevelLimit", _LevelLimit);
        v("_categoryId", _categoryId);
        v("_icon", _icon);
        v("_addRatio", _addRatio);
    }
};

}  // namespace QXPackage::Vorlane
