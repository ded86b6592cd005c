/*
 * Writes a cost into a single label, with the sprite as a tag inside the text. The sprite sheet
 * and sprite names come from the settings, while the amounts and localised names come from Cost's
 * static helpers, which keeps the wording in line with Cost::ToString.
 */
#include "framework/CostTextMesh.h"

#include <fmt/format.h>

#include "framework/Localization.h"
#include "framework/PrefQXPackage.h"

namespace QXPackage {

void CostTextMesh::SetCost(const Cost& cost) {
    engine::Text* label = costText.get();
    if (!label) return;
    const auto& s = PrefQXPackage::Instance();
    // Without settings the sheet name is empty, and the tag is still written.
    std::string sheet = s ? s->textMeshSpriteName : "";
    switch (cost._type) {
        case CostType::Free:
            label->SetText(Cost::SettingText(&PrefQXPackage::freeName));
            break;
        case CostType::NotAvailable:
            label->SetText(Cost::SettingText(&PrefQXPackage::notAvailableName));
            break;
        // An unformatted amount of 1234 puts 1,234 directly after the sprite tag, without a space.
        case CostType::Point:
        case CostType::CashPoint:
        case CostType::Mileage:
            label->SetText(fmt::format("<sprite=\"{}\" name={}>{}", sheet,
                                       s ? s->CostTextMeshName(cost._type) : "",
                                       Cost::AmountText(cost._cost, formatted)));
            break;
        case CostType::RewardAd:
            label->SetText(fmt::format("<sprite=\"{}\" name={}> {}", sheet, s ? s->rewardAdTextMeshName : "",
                                       Cost::SettingText(&PrefQXPackage::rewardAdName)));
            break;
        case CostType::None:
            label->SetText("");
            break;
        // The label keeps its earlier text here, so one reused for several costs may still show
        // the previous one.
        default:
            break;
    }
}

}  // namespace QXPackage
