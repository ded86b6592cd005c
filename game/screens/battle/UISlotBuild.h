// One building offer of the build menu: its name, category, cost and what it
// earns, greyed with a lock while its tech is not learned. The select button
// builds it on the menu's cell, or offers the tech when it is not learned yet.
// The slot follows the player's techs from its first Init until it is disabled.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIShiny.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class BuildingModel;
class HexaPlayData;
class MenuInGameMakeList;
class Tech;

class UISlotBuild : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UISlotBuild";

    engine::Ref<engine::Text> _tCategoryName;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Image> _iIcon;
    engine::Ref<engine::Image> _iBg;
    engine::Ref<engine::Image> _iSlot;
    engine::Ref<engine::Text> _cost;
    engine::Ref<engine::SceneObject> _oLock;
    engine::Ref<engine::Text> _tEarn;
    std::vector<engine::Ref<engine::UIShiny>> _uiShiny;
    // [0] locked, [1] available.
    std::vector<engine::Color> _colorState;

    Point _position;
    std::shared_ptr<BuildingModel> _model;
    engine::Ref<MenuInGameMakeList> _parent;
    bool _isInited = false;

    void Init(MenuInGameMakeList* parent, BuildingType type, Point pos);
    void Hide();
    void UpdateUI();
    void OnTechChange(int32_t teamId, TechType type);
    void ButtonAct_Select();
    void CallbackTechLearn(std::shared_ptr<Tech> tech, bool confirm);
    void CallbackLearnTech();
    void GrabShiny();
    void OnDisable() override;

    // "<sprite name=exp>+N", with ",  <sprite name=gas>+M" when the building earns gas.
    static std::string EarnText(int32_t addExp, int32_t addAdvResource);

    template <class V>
    void Fields(V& v) {
        v("_tCategoryName", _tCategoryName);
        v("_tName", _tName);
        v("_iIcon", _iIcon);
        v("_iBg", _iBg);
        v("_iSlot", _iSlot);
        v("_cost", _cost);
        v("_oLock", _oLock);
        v("_tEarn", _tEarn);
        v("_uiShiny", _uiShiny);
        v("_colorState", _colorState);
    }

private:
    std::shared_ptr<HexaPlayData> _game;
};

}  // namespace QXPackage::Vorlane
