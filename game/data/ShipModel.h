// A ship class design (id "ship_{type}_{no}"): base stats that grow by 8 % a level,
// production price, module grid, weapons and weaknesses, the terrain it may enter,
// hangar price and upgrade curve, templates and icons. Rows are also filed by ship
// type, in registration order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "framework/Cost.h"
#include "framework/ModelList.h"
#include "game/data/GameEnums.h"
#include "game/data/LevelingCost.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class ShipModel : public ModelList<ShipModel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipModel";

    // A box given by centre and size; designer value no rule reads.
    struct Bounds {
        glm::vec3 center{0, 0, 0};
        glm::vec3 size{0, 0, 0};
        template <class V>
        void Fields(V& v) {
            v("center", center);
            v("size", size);
        }
    };

    std::string _explanation;
    ShipType _type = ShipType::None;
    int32_t _no = 0;
    TechType _techType = TechType::None;
    int32_t _grade = 0;
    int32_t _starCost = 0;
    int32_t _gasCost = 0;
    Point _size;  // module grid: x columns, y rows
    int32_t _hp = 0;
    int32_t _pow = 0;
    int32_t _def = 0;
    int32_t _move = 0;
    int32_t _range = 0;
    int32_t _fov = 0;
    int32_t _deployAllies = 0;
    std::string _template;  // resource paths of object templates
    std::string _secondaryTemplate;
    std::string _showcaseTemplate;
    std::string _showcaseFragment;
    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<engine::Sprite> _iconWide;
    std::vector<WeaponType> _weaponType;  // the first decides damage rules and range techs
    ShipActionType _shipActionType = ShipActionType::None;
    std::string _battleTemplate;
    std::string _battleSecondaryTemplate;
    std::vector<WeaponType> _weakness;
    bool _canMoveOnIce = false;
    bool _canMoveOnGas = false;
    bool _canMoveOnRock = false;
    Cost _purchaseCost;
    std::shared_ptr<LevelingCost> _upgradeCost;
    int32_t _maxCustomPartsCount = 10;
    Bounds _customPartsBoundary;

    static std::map<ShipType, std::vector<std::shared_ptr<ShipModel>>> _TypeList;

    static std::string MakeId(ShipType type, int32_t no);
    static std::shared_ptr<ShipModel> GetShip(ShipType type, int32_t no);
    static std::shared_ptr<ShipModel> GetShip(const std::string& id);

    void Assign() override;

    std::string GetName() const;
    std::string GetDesc() const;

    // Stats at a level: base + round(level x 0.08 x base).
    int32_t GetPow(int32_t lv) const;
    int32_t GetHP(int32_t lv) const;
    int32_t GetDef(int32_t lv) const;
    int32_t GetStar(int32_t lv) const;
    int32_t GetGas(int32_t lv) const;
    Cost GetLevelUpCost(int32_t level) const;

    std::shared_ptr<engine::Sprite> IconGrade() const;
    std::shared_ptr<engine::Sprite> Icon() const { return _icon; }
    std::shared_ptr<engine::Sprite> IconWide() const { return _iconWide; }
    WeaponType FirstWeapon() const { return _weaponType.empty() ? WeaponType::None : _weaponType.front(); }

    // Authoring: stats from design 1 of the type, times 1.5 x grade.
    void UpgradeState();

    template <class V>
    void Fields(V& v) {
        ModelList<ShipModel>::Fields(v);
        v("_explanation", _explanation);
        v("_type", _type);
        v("_no", _no);
        v("_techType", _techType);
        v("_grade", _grade);
        v("_starCost", _starCost);
        v("_gasCost", _gasCost);
        v("_size", _size);
        v("_hp", _hp);
        v("_pow", _pow);
        v("_def", _def);
        v("_move", _move);
        v("_range", _range);
        v("_fov", _fov);
        v("_deployAllies", _deployAllies);
        v("_template", _template);
        v("_secondaryTemplate", _secondaryTemplate);
        v("_showcaseTemplate", _showcaseTemplate);
        v("_showcaseFragment", _showcaseFragment);
        v("_icon", _icon);
        v("_iconWide", _iconWide);
        v("_weaponType", _weaponType);
        v("_shipActionType", _shipActionType);
        v("_battleTemplate", _battleTemplate);
        v("_battleSecondaryTemplate", _battleSecondaryTemplate);
        v("_weakness", _weakness);
        v("_canMoveOnIce", _canMoveOnIce);
        v("_canMoveOnGas", _canMoveOnGas);
        v("_canMoveOnRock", _canMoveOnRock);
        v("_purchaseCost", _purchaseCost);
        v("_upgradeCost", _upgradeCost);
        v("_maxCustomPartsCount", _maxCustomPartsCount);
        v("_customPartsBoundary", _customPartsBoundary);
    }
};

}  // namespace QXPackage::Vorlane
