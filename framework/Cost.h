// A price or a reward: a currency kind and an amount. Its text is localised
// ("costPoint", "costCashPoint", ... and the settings' names of free, not
// available and rewarded-ad costs) and shows the amount grouped ("1,234") or in
// the short idle notation; the rich-text form puts the kind's inline sprite
// before the number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/CostType.h"

namespace QXPackage {

class PrefQXPackage;

struct Cost {
    static constexpr std::string_view ClassName = "QXPackage.Cost";

    CostType _type = CostType::Free;
    double _cost = 0;

    Cost() = default;
    Cost(CostType type, double cost) : _type(type), _cost(cost) {}

    static const Cost Free;
    static const Cost NotAvailable;
    static const Cost None;
    static const Cost RewardAd;

    // The amount times the factor (a float factor is widened first) or plus a number.
    Cost operator*(float factor) const { return {_type, _cost * double(factor)}; }
    Cost operator*(double factor) const { return {_type, _cost * factor}; }
    Cost operator+(double amount) const { return {_type, _cost + amount}; }

    // All of a1 unchanged, then each entry of a2 added to the first entry of its
    // kind already in the result, or appended.
    static std::vector<Cost> MergeArray(const std::vector<Cost>& a1, const std::vector<Cost>& a2);

    std::string ToString(bool isFormatted, bool isTextMesh) const;
    static std::string ToStringList(const std::string& splitString, bool isFormatted, bool isTextMesh,
                                    const std::vector<Cost>& costs);
    // The localised name of a kind; "" for kinds without a name.
    static std::string GetCostName(CostType type);
    // The kind's sprite in the rich-text sprite asset; "" for kinds without one.
    static std::string GetSpriteCode(CostType type);
    // The amount as shown: idle notation when formatted, else grouped ("N0").
    static std::string AmountText(double amount, bool isFormatted);
    // Kinds shown as their inline sprite and an amount (the points, cash points, mileage).
    static bool HasInlineSprite(CostType type);
    // The localised text of one of the settings' names (free, not available, rewarded ad).
    static std::string SettingText(std::string PrefQXPackage::*field);

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_cost", _cost);
    }
};

}  // namespace QXPackage
