/*
 * Turns costs into display text and adds up lists of them. ToString has a plain form, with the
 * localised kind name, and a rich-text form, with an inline sprite; both get the amounts of the
 * point kinds, cash points and mileage from AmountText. Names and sprite codes that come from the
 * settings object turn empty when there is none.
 */
#include "framework/Cost.h"

#include <fmt/format.h>

#include "framework/DoubleExtension.h"
#include "framework/Localization.h"
#include "framework/NumberFormat.h"
#include "framework/PrefQXPackage.h"

namespace QXPackage {
namespace {

// The localisation key of a kind's plain name; "" for kinds without one.
std::string NameKey(CostType type) {
    switch (type) {
        case CostType::Point:
            return "costPoint";
        case CostType::Point2:
            return "costPoint2";
        case CostType::Point3:
            return "costPoint3";
        case CostType::Point4:
            return "costPoint4";
        case CostType::Point5:
            return "costPoint5";
        case CostType::Point6:
            return "costPoint6";
        case CostType::Point7:
            return "costPoint7";
        case CostType::Point8:
            return "costPoint8";
        case CostType::Point9:
            return "costPoint9";
        case CostType::Point10:
            return "costPoint10";
        case CostType::Point11:
            return "costPoint11";
        case CostType::Point12:
            return "costPoint12";
        case CostType::CashPoint:
            return "costCashPoint";
        case CostType::Mileage:
            return "costMileage";
        // Free, NotAvailable, Package, RealCash, RewardAd and None end here. Callers test for the
        // empty key before they ask for a translation.
        default:
            return "";
    }
}

}  // namespace

// Lists the same kinds as NameKey. A new kind with a name and a sprite must go into both, or its
// plain and rich texts will not match; CostText also uses this to decide whether to show a number.
bool Cost::HasInlineSprite(CostType type) {
    switch (type) {
        case CostType::Point:
        case CostType::Point2:
        case CostType::Point3:
        case CostType::Point4:
        case CostType::Point5:
        case CostType::Point6:
        case CostType::Point7:
        case CostType::Point8:
        case CostType::Point9:
        case CostType::Point10:
        case CostType::Point11:
        case CostType::Point12:
        case CostType::CashPoint:
        case CostType::Mileage:
            return true;
        default:
            return false;
    }
}

namespace {

// May be null, so callers check it before they read a field.
const PrefQXPackage* Settings() {
    return PrefQXPackage::Instance().get();
}

}  // namespace

// The argument picks which settings field to read, and the field's content serves as a
// localisation key, not as the finished text.
std::string Cost::SettingText(std::string PrefQXPackage::*field) {
    const PrefQXPackage* s = Settings();
    return s ? Localization::Get(s->*field) : std::string();
}

// The amount of these four is a filler: ToString shows no number for their kinds.
const Cost Cost::Free{CostType::Free, 0};
const Cost Cost::NotAvailable{CostType::NotAvailable, 0};
const Cost Cost::None{CostType::None, 0};
const Cost Cost::RewardAd{CostType::RewardAd, 0};

// Merging {Point 5} with {Point 3, Mileage 2, Mileage 4} gives {Point 8, Mileage 6}: the second
// Mileage finds the one just appended, because the search covers the growing result.
std::vector<Cost> Cost::MergeArray(const std::vector<Cost>& a1, const std::vector<Cost>& a2) {
    std::vector<Cost> result = a1;
    for (const Cost& c : a2) {
        bool merged = false;
        for (Cost& r : result)
            if (r._type == c._type) {
                r._cost += c._cost;
                merged = true;
                break;
            }
        // Appended after the inner loop has ended, since push_back may move the elements that loop
        // refers to.
        if (!merged) result.push_back(c);
    }
    return result;
}

std::string Cost::AmountText(double amount, bool isFormatted) {
    return isFormatted ? DoubleExtension::ToFormatted(amount) : NumberFormat::Grouped(amount);
}

// Free and NotAvailable read the same in both forms and leave first. After that the plain and the
// rich form each handle their own kinds, and a kind without a text gives an empty string.
std::string Cost::ToString(bool isFormatted, bool isTextMesh) const {
    switch (_type) {
        case CostType::Free:
            return SettingText(&PrefQXPackage::freeName);
        case CostType::NotAvailable:
            return SettingText(&PrefQXPackage::notAvailableName);
        default:
            break;
    }
    const PrefQXPackage* s = Settings();
    if (!isTextMesh) {
        if (_type == CostType::RewardAd) return SettingText(&PrefQXPackage::rewardAdName);
        std::string key = NameKey(_type);
        // In the plain form this covers None, Package and RealCash.
        if (key.empty()) return "";
        return fmt::format("{} {}", Localization::Get(key), AmountText(_cost, isFormatted));
    }
    if (HasInlineSprite(_type))
        return fmt::format("<sprite=\"{}\" name={}>{}", s ? s->textMeshSpriteName : "", GetSpriteCode(_type),
                           AmountText(_cost, isFormatted));
    // The sprite is followed by a space and the localised name, whereas the kinds above put the
    // number directly after the sprite.
    if (_type == CostType::RewardAd)
        return fmt::format("<sprite=\"{}\" name={}> {}", s ? s->textMeshSpriteName : "",
                           s ? s->rewardAdTextMeshName : "", SettingText(&PrefQXPackage::rewardAdName));
    // Real money has a text only in the rich form, and isFormatted has no effect on it.
    if (_type == CostType::RealCash) return "$" + NumberFormat::Default(_cost);
    return "";
}

std::string Cost::ToStringList(const std::string& splitString, bool isFormatted, bool isTextMesh,
                               const std::vector<Cost>& costs) {
    std::string out;
    for (size_t i = 0; i < costs.size(); ++i) {
        // The separator depends on position alone, so an entry with an empty text, such as None,
        // still gets one: Point and None with ", " end in a comma and a space.
        if (i > 0) out += splitString;
        out += costs[i].ToString(isFormatted, isTextMesh);
    }
    return out;
}

// Kinds without a key return early, so an empty key is never looked up.
std::string Cost::GetCostName(CostType type) {
    std::string key = NameKey(type);
    return key.empty() ? std::string() : Localization::Get(key);
}

std::string Cost::GetSpriteCode(CostType type) {
    const PrefQXPackage* s = Settings();
    return s ? s->CostTextMeshName(type) : std::string();
}

}  // namespace QXPackage
