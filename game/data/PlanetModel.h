// The visuals of a planet kind (id "planet_{type}_{no}"; no is 0 for ordinary
// planets and the owner's Warden design number for a flagship planet): template,
// showcase template and icon per model variant.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/ModelList.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class PlanetModel : public ModelList<PlanetModel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PlanetModel";

    std::string _explanation;
    GridType _type = GridType::None;
    int32_t _no = 0;
    std::vector<std::string> _template;          // resource paths, one per variant
    std::vector<std::string> _showcaseTemplate;  // resource paths for menus
    std::vector<std::shared_ptr<engine::Sprite>> _icon;

    static std::string MakeId(GridType type, int32_t no);
    static std::shared_ptr<PlanetModel> GetPlanet(GridType type, int32_t no);

    std::string GetName() const;
    std::string GetDesc() const;
    // A random variant; empty when there is none.
    std::string Template() const;
    std::shared_ptr<engine::Sprite> Icon() const;
    // Variant num, clamped to the list.
    std::string GetTemplate(int32_t num) const;
    std::string GetShowcaseTemplate(int32_t num) const;
    std::shared_ptr<engine::Sprite> GetIcon(int32_t num) const;

    void SettingID();
    void CopyTemplateToShowcase() { _showcaseTemplate = _template; }

    template <class V>
    void Fields(V& v) {
        ModelList<PlanetModel>::Fields(v);
        v("_explanation", _explanation);
        v("_type", _type);
        v("_no", _no);
        v("_template", _template);
        v("_showcaseTemplate", _showcaseTemplate);
        v("_icon", _icon);
    }
};

}  // namespace QXPackage::Vorlane
