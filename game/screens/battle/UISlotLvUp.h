// One level-up option of a planet: its name, description and icon. A tap while
// the menu stands open applies it to the planet and closes the menu.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class MenuInGameLevelUp;
class PlanetData;
class PlanetLevel;

class UISlotLvUp : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UISlotLvUp";

    engine::Ref<engine::Text> _tCategoryName;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Image> _iIcon;
    engine::Ref<engine::SceneObject> _oSelected;
    std::shared_ptr<PlanetData> _planet;
    std::shared_ptr<PlanetLevel> _planetLv;
    engine::Ref<MenuInGameLevelUp> _parent;

    void Init(MenuInGameLevelUp* parent, std::shared_ptr<PlanetData> planet,
              std::shared_ptr<PlanetLevel> planetLv);
    void UpdateUI();
    void ButtonAct_Select();

    template <class V>
    void Fields(V& v) {
        v("_tCategoryName", _tCategoryName);
        v("_tName", _tName);
        v("_iIcon", _iIcon);
        v("_oSelected", _oSelected);
    }
};

}  // namespace QXPackage::Vorlane
