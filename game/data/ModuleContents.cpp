/*
 * Adds and subtracts sets of module stats and renders them as rich text for the interface. The two
 * description methods walk one shared item table, so order and icons stay the same in both; they
 * differ in whether a name and a percentage are shown. Energy is handled after the table because
 * it appears only when positive and can be left out.
 */
#include "game/data/ModuleContents.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/Localization.h"
#include "framework/NumberFormat.h"

namespace QXPackage::Vorlane {

namespace {

// "+0.#;-0.#;0": the sign always shown, at most one decimal, a value that shows as zero as 0.
std::string Signed(float value) {
    std::string digits = NumberFormat::OneDecimal(std::fabs(double(value)));
    if (digits == "0") return "0";
    return (value > 0 ? "+" : "-") + digits;
}

// Describes one stat for display; percent matters only to Named, which multiplies such a value by
// 100 before formatting it.
struct Item {
    float value;
    const char* tag;
    const char* key;
    bool percent;
};

// The stat items in their fixed order; energy comes last and is handled apart.
std::vector<Item> StatItems(const ModuleContents& c) {
    return {
        {c._damage, "<sprite name=atk>", "m-Damage", true},
        {c._hp, "<sprite name=hp>", "m-Hp", true},
        {c._defence, "<sprite name=def>", "m-Defence", true},
        {c._defenceBeam, "<sprite name=defLaser>", "m-DefenceBeam", true},
        {c._defenceMissile, "<sprite name=defMissile>", "m-DefenceMissile", true},
        {c._defencePulse, "<sprite name=defPulse>", "m-DefencePulse", true},
        {c._thrust, "<sprite name=mov>", "m-Thrust", false},
        {c._shipyard, "<sprite name=shipyard>", "m-Shipyard", true},
    };
}

// Puts the separator between items only, so the text neither starts nor ends with it.
void Append(std::string& text, const std::string& split, const std::string& item) {
    if (!text.empty()) text += split;
    text += item;
}

// A damage of 0.1 is shown as +10%, while a thrust of 2 stays +2.
std::string Named(const Item& item) {
    float shown = item.percent ? item.value * 100.0f : item.value;
    return fmt::format("{}<size=80%>{}</size><color=yellow>{}{}", item.tag, Localization::Get(item.key),
                       Signed(shown), item.percent ? "%</color>" : "</color>");
}

}  // namespace

ModuleContents operator+(const ModuleContents& a, const ModuleContents& b) {
    ModuleContents r;
    r._addedProdCost = a._addedProdCost + b._addedProdCost;
    r._addedGasCost = a._addedGasCost + b._addedGasCost;
    r._energySupply = a._energySupply + b._energySupply;
    r._damage = a._damage + b._damage;
    r._hp = a._hp + b._hp;
    r._defence = a._defence + b._defence;
    r._defenceBeam = std::min(a._defenceBeam + b._defenceBeam, ModuleContents::kCap);
    r._defenceMissile = std::min(a._defenceMissile + b._defenceMissile, ModuleContents::kCap);
    r._defencePulse = std::min(a._defencePulse + b._defencePulse, ModuleContents::kCap);
    r._thrust = a._thrust + b._thrust;
    r._shipyard = std::min(a._shipyard + b._shipyard, ModuleContents::kCap);
    return r;
}

// Not an exact inverse of the sum: after 0.6 + 0.6 is capped at 0.9, taking 0.6 away leaves 0.3.
// Of all the fields only shipyard has a bound here, a lower one of -0.9.
ModuleContents operator-(const ModuleContents& a, const ModuleContents& b) {
    ModuleContents r;
    r._addedProdCost = a._addedProdCost - b._addedProdCost;
    r._addedGasCost = a._addedGasCost - b._addedGasCost;
    r._energySupply = a._energySupply - b._energySupply;
    r._damage = a._damage - b._damage;
    r._hp = a._hp - b._hp;
    r._defence = a._defence - b._defence;
    r._defenceBeam = a._defenceBeam - b._defenceBeam;
    r._defenceMissile = a._defenceMissile - b._defenceMissile;
    r._defencePulse = a._defencePulse - b._defencePulse;
    r._thrust = a._thrust - b._thrust;
    r._shipyard = std::max(a._shipyard - b._shipyard, -ModuleContents::kCap);
    return r;
}

// Penalties do not count, so contents with nothing but negative stats return false.
bool ModuleContents::HasPerformanceEffect() const {
    return _damage > 0 || _hp > 0 || _defence > 0 || _defenceBeam > 0 || _defenceMissile > 0 ||
           _defencePulse > 0 || _thrust > 0 || _shipyard > 0;
}

// Prints the raw fractions, so a damage of 0.2 reads +0.2. Negative stats are listed, but negative
// energy is not.
std::string ModuleContents::GetDescription(const std::string& splitStr, bool exceptPowerStat) const {
    std::string text;
    for (const Item& item : StatItems(*this))
        if (item.value != 0) Append(text, splitStr, item.tag + Signed(item.value));
    if (!exceptPowerStat && _energySupply > 0)
        Append(text, splitStr, "<sprite name=power>" + Signed(_energySupply));
    return text;
}

std::string ModuleContents::GetDescriptionWithName(const std::string& splitStr, bool exceptPowerStat) const {
    std::string text;
    for (const Item& item : StatItems(*this))
        if (item.value != 0) Append(text, splitStr, Named(item));
    // Energy is an amount, hence percent is false and the value is not scaled.
    if (!exceptPowerStat && _energySupply > 0)
        Append(text, splitStr, Named({_energySupply, "<sprite name=power>", "m-EnergySupply", false}));
    return text;
}

std::string ModuleContents::GetDescriptionAddedProductCost() const {
    // Rounding comes before the test for above 0, so an added cost of 0.4 yields no text at all.
    int32_t star = int32_t(std::nearbyint(_addedProdCost));
    int32_t gas = int32_t(std::nearbyint(_addedGasCost));
    std::string text;
    if (star > 0) text += fmt::format("+<sprite name=star>{}", star);
    // The three blanks separate the two costs and are left out when gas stands alone.
    if (gas > 0) text += fmt::format("{}+<sprite name=gas>{}", text.empty() ? "" : "   ", gas);
    return text;
}

}  // namespace QXPackage::Vorlane
