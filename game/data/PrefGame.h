// The game's tuning asset ("Pref"): difficulty and growth factors, the score of
// every scoring event, the team colour palette and ship materials, attendance and
// rewarded-ad rewards, flag bonuses and the display tables of ship types and
// weapon kinds. Nothing in it is written at run time.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "framework/Cost.h"
#include "framework/Pref.h"
#include "framework/RewardPack.h"
#include "framework/ui/RenderSettingGrab.h"
#include "game/data/GameEnums.h"
#include "game/data/PrefShip.h"
#include "game/data/ShipCustomInfo.h"

namespace QXPackage::Vorlane {

class PrefGame : public Pref<PrefGame> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PrefGame";

    // Extra story turns while a flag is set.
    struct FlagBonus {
        static constexpr std::string_view ClassName = "QXPackage.Vorlane.PrefGame+FlagBonus";
        std::string _flagId;
        int32_t _turnBonus = 0;
        template <class V>
        void Fields(V& v) {
            v("_flagId", _flagId);
            v("_turnBonus", _turnBonus);
        }
    };

    // Ship icon backgrounds of one team colour.
    struct PrefTeam {
        static constexpr std::string_view ClassName = "QXPackage.Vorlane.PrefGame+PrefTeam";
        std::shared_ptr<engine::Sprite> _shipIconBg;
        std::shared_ptr<engine::Sprite> _shipIconLongBg;
        template <class V>
        void Fields(V& v) {
            v("_shipIconBg", _shipIconBg);
            v("_shipIconLongBg", _shipIconLongBg);
        }
    };

    // Display entry of a weapon kind.
    struct PrefWeaponType {
        static constexpr std::string_view ClassName = "QXPackage.Vorlane.PrefGame+PrefWeaponType";
        WeaponType _type = WeaponType::None;
        std::shared_ptr<engine::Sprite> _icon;
        std::string _spriteName;  // as in "<sprite name={0}>"; empty on the empty entry
        std::string _typeName() const;
        template <class V>
        void Fields(V& v) {
            v("_type", _type);
            v("_icon", _icon);
            v("_spriteName", _spriteName);
        }
    };

    std::shared_ptr<ShipCustomInfo> _sampleCustomData;
    float _startRate = 0;      // opponents' ship stats factor
    float _growthRate = 0;     // promotion gain of ordinary ships
    float _wardenUpgrade = 0;  // promotion gain of a Warden
    float _shipCustomMaxScale = 0;
    glm::vec3 _shipCustomMaxPos{0, 0, 0};
    std::shared_ptr<RenderSettingGrab> _mainUIRenderSetting;
    std::shared_ptr<RenderSettingGrab> _shopUIRenderSetting;
    std::shared_ptr<RenderSettingGrab> _campaignUIRenderSetting;
    std::shared_ptr<RenderSettingGrab> _stageUIRenderSetting;
    std::vector<std::shared_ptr<PrefShip>> _prefShips;
    float _gridRadius = 0;
    engine::AnimationCurve _unitMoveEase;  // a unit's move from cell to cell
    std::vector<engine::Color> _teamColors;
    std::vector<engine::Color> _teamEnemyColor;
    std::shared_ptr<engine::Material> _matShipOriginal;
    std::shared_ptr<engine::Material> _matWardenOriginal;
    engine::Color _matShipOriginalColor;
    engine::Color _matWardenOriginalColor;
    float _matShipOriginalColorWeight = 0.85f;
    float _matWardenOriginalColorWeight = 0.85f;
    std::shared_ptr<engine::Material> _matOutlineMask;
    std::shared_ptr<engine::Material> _matOutlineFill;
    std::shared_ptr<engine::Material> _matUIGrayscale;
    std::vector<RewardPack> _attRewards;
    int32_t _rewardAdsGemCountInDay = 3;
    Cost _rewardAdsReward;
    int32_t _startingXP = 0;
    int32_t _ecoResearch = 0;
    int32_t _ecoBuilding = 0;
    int32_t _ecoCastle = 0;
    int32_t _expArea = 0;
    int32_t _expEvent = 0;
    int32_t _expConquest = 0;
    int32_t _combatKill = 0;
    int32_t _combatUnit = 0;
    int32_t _combatLevelUp = 0;
    std::vector<FlagBonus> _flagBonus;
    std::vector<PrefTeam> _prefTeam;
    std::vector<std::shared_ptr<engine::Sprite>> _shipLvIcon;
    int32_t _shipMaxPromotionLevel = 4;
    std::vector<PrefWeaponType> _prefWeaponType;

    void LoadPref() override {}
    void SavePref() override {}
    void ResetPref() override {}

    // The first entry of that type, or null.
    std::shared_ptr<PrefShip> GetPrefShip(ShipType type) const;
    // The first entry of that kind, or an empty entry.
    PrefWeaponType GetPrefWeaponType(WeaponType type) const;
    // The fixed icon name of a ship type; empty for the types not in play.
    static std::string GetShipTypeIconName(ShipType type);

    template <class V>
    void Fields(V& v) {
        v("_sampleCustomData", _sampleCustomData);
        v("_startRate", _startRate);
        v("_growthRate", _growthRate);
        v("_wardenUpgrade", _wardenUpgrade);
        v("_shipCustomMaxScale", _shipCustomMaxScale);
        v("_shipCustomMaxPos", _shipCustomMaxPos);
        v("_mainUIRenderSetting", _mainUIRenderSetting);
        v("_shopUIRenderSetting", _shopUIRenderSetting);
        v("_campaignUIRenderSetting", _campaignUIRenderSetting);
        v("_stageUIRenderSetting", _stageUIRenderSetting);
        v("_prefShips", _prefShips);
        v("_gridRadius", _gridRadius);
        v("_unitMoveEase", _unitMoveEase);
        v("_teamColors", _teamColors);
        v("_teamEnemyColor", _teamEnemyColor);
        v("_matShipOriginal", _matShipOriginal);
        v("_matWardenOriginal", _matWardenOriginal);
        v("_matShipOriginalColor", _matShipOriginalColor);
        v("_matWardenOriginalColor", _matWardenOriginalColor);
        v("_matShipOriginalColorWeight", _matShipOriginalColorWeight);
        v("_matWardenOriginalColorWeight", _matWardenOriginalColorWeight);
        v("_matOutlineMask", _matOutlineMask);
        v("_matOutlineFill", _matOutlineFill);
        v("_matUIGrayscale", _matUIGrayscale);
        v("_attRewards", _attRewards);
        v("_rewardAdsGemCountInDay", _rewardAdsGemCountInDay);
        v("_rewardAdsReward", _rewardAdsReward);
        v("_startingXP", _startingXP);
        v("_ecoResearch", _ecoResearch);
        v("_ecoBuilding", _ecoBuilding);
        v("_ecoCastle", _ecoCastle);
        v("_expArea", _expArea);
        v("_expEvent", _expEvent);
        v("_expConquest", _expConquest);
        v("_combatKill", _combatKill);
        v("_combatUnit", _combatUnit);
        v("_combatLevelUp", _combatLevelUp);
        v("_flagBonus", _flagBonus);
        v("_prefTeam", _prefTeam);
        v("_shipLvIcon", _shipLvIcon);
        v("_shipMaxPromotionLevel", _shipMaxPromotionLevel);
        v("_prefWeaponType", _prefWeaponType);
    }
};

}  // namespace QXPackage::Vorlane
