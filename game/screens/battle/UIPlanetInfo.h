// The map marker of a planet: its name, its supply per turn, an experience bar
// with a small burst for every gain and a level-up effect; on a flagship's
// planet also the flagship's hit points and promotion.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/common/RichTextSlot.h"

namespace QXPackage::Vorlane {

class GridMover;
class PlanetData;
class SpaceUnitData;

class UIPlanetInfo : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIPlanetInfo";
    // How long the level-up glow stays, in seconds.
    static constexpr float kLevelUpEffectTime = 1.2f;

    engine::Ref<engine::Text> _tName;
    RichTextSlot _tSupply;
    engine::Ref<engine::RectTransform> _iFullExp;
    engine::Ref<engine::RectTransform> _iExp;
    float _startPos = 0;
    float _addPos = 1;
    std::vector<engine::Ref<engine::ParticleSystem>> _pointEarnPtc;
    engine::Ref<engine::SceneObject> _levelUpEff;
    int32_t _index = 0;
    engine::Ref<engine::SceneObject> _oHP;
    RichTextSlot _tHP;
    engine::Ref<GridMover> _targetMover;
    engine::Ref<engine::Image> _iPromotionLv;

    void OnEnable() override;
    void OnDisable() override;

    // Shows the planet's name, supply per turn and experience.
    void UpdateUI(const PlanetData& data);
    void UpdatePromotionLevelup();
    void OnShipPromotionLevelUp(GridMover* mover);
    void UpdateHp(GridMover* mover);
    void UpdateHP(const SpaceUnitData& unitData);

    template <class V>
    void Fields(V& v) {
        v("_tName", _tName);
        v("_tSupply", _tSupply);
        v("_iFullExp", _iFullExp);
        v("_iExp", _iExp);
        v("_startPos", _startPos);
        v("_addPos", _addPos);
        v("_pointEarnPtc", _pointEarnPtc);
        v("_levelUpEff", _levelUpEff);
        v("_oHP", _oHP);
        v("_tHP", _tHP);
        v("_iPromotionLv", _iPromotionLv);
    }

private:
    void EarnPoint();
};

}  // namespace QXPackage::Vorlane
