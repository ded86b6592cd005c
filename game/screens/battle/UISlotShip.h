// One ship design of the ship menu: name, icon and the price the player pays
// (the design's star and gas cost at the flagship's sale rate), greyed while its
// tech is not learned or when there is no free cell or no unit room. The select
// button launches it next to the planet, or offers the tech.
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

class HexaPlayData;
class MenuInGameMakeShipList;
class Tech;
class UnitData;

class UISlotShip : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UISlotShip";

    engine::Ref<engine::Text> _tCategoryName;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Image> _iIcon;
    engine::Ref<engine::Image> _iIconBg;
    engine::Ref<engine::Image> _iBg;
    engine::Ref<engine::Image> _iSlot;
    engine::Ref<engine::Text> _cost;
    engine::Ref<engine::Text> _gasCost;
    engine::Ref<engine::SceneObject> _oGasCost;
    engine::Ref<engine::SceneObject> _oLock;
    std::vector<engine::Ref<engine::UIShiny>> _uiShiny;
    // [0] locked, [1] available, [2] no space or no unit room.
    std::vector<engine::Color> _colorState;

    Point _position;
    std::shared_ptr<UnitData> _unitData;
    engine::Ref<MenuInGameMakeShipList> _parent;
    bool _hasSpace = false;
    bool _hasCapa = false;
    bool _isInited = false;
    int32_t _discountedStar = 0;
    int32_t _discountedGas = 0;

    void Init(MenuInGameMakeShipList* parent, std::shared_ptr<UnitData> ship, Point pos);
    void Hide();
    void UpdateUnitUI(bool hasSpace);
    void OnTechChange(int32_t teamId, TechType type);
    void ButtonAct_Select();
    void CallbackTechLearn(std::shared_ptr<Tech> tech, bool confirm);
    void CallbackLearnTech();
    void GrabShiny();
    void OnDisable() override;

    // A cost at the sale rate: multiplied in single precision, rounded to the
    // nearest integer with halves to even.
    static int32_t Discounted(float rate, int32_t cost);
    // The player's first flagship's sale rate (1 without a flagship).
    static float PlayerSaleRate();

    template <class V>
    void Fields(V& v) {
        v("_tCategoryName", _tCategoryName);
        v("_tName", _tName);
        v("_iIcon", _iIcon);
        v("_iIconBg", _iIconBg);
        v("_iBg", _iBg);
        v("_iSlot", _iSlot);
        v("_cost", _cost);
        v("_gasCost", _gasCost);
        v("_oGasCost", _oGasCost);
        v("_oLock", _oLock);
        v("_uiShiny", _uiShiny);
        v("_colorState", _colorState);
    }

private:
    std::shared_ptr<HexaPlayData> _game;
};

}  // namespace QXPackage::Vorlane
