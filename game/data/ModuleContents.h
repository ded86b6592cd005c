// The stat changes a ship module brings. Damage, hp, the defences and shipyard are
// fractions (0.1 is +10 %); thrust and energy are plain amounts, and a negative
// energy value is consumption. Sums cap the weapon defences and shipyard at 0.9.
#pragma once

#include <string>
#include <string_view>

namespace QXPackage::Vorlane {

struct ModuleContents {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModuleContents";

    float _addedProdCost = 0;
    float _addedGasCost = 0;
    float _energySupply = 0;
    float _damage = 0;
    float _hp = 0;
    float _defence = 0;
    float _defenceBeam = 0;
    float _defenceMissile = 0;
    float _defencePulse = 0;
    float _thrust = 0;
    float _shipyard = 0;

    static constexpr float kCap = 0.9f;

    friend ModuleContents operator+(const ModuleContents& a, const ModuleContents& b);
    friend ModuleContents operator-(const ModuleContents& a, const ModuleContents& b);

    // Any combat stat above 0 (energy and costs do not count).
    bool HasPerformanceEffect() const;
    // "<sprite name=atk>+0.2" items joined by splitStr; the energy item last unless excepted.
    std::string GetDescription(const std::string& splitStr, bool exceptPowerStat) const;
    // The same items with their localised names and percentages.
    std::string GetDescriptionWithName(const std::string& splitStr, bool exceptPowerStat) const;
    // "+<sprite name=star>2   +<sprite name=gas>3" for the rounded added costs above 0.
    std::string GetDescriptionAddedProductCost() const;

    template <class V>
    void Fields(V& v) {
        v("_addedProdCost", _addedProdCost);
        v("_addedGasCost", _addedGasCost);
        v("_energySupply", _energySupply);
        v("_damage", _damage);
        v("_hp", _hp);
        v("_defence", _defence);
        v("_defenceBeam", _defenceBeam);
        v("_defenceMissile", _defenceMissile);
        v("_defencePulse", _defencePulse);
        v("_thrust", _thrust);
        v("_shipyard", _shipyard);
    }
};

}  // namespace QXPackage::Vorlane
