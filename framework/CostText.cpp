/*
 * Shows a cost on an icon and a label, each of which may be unset without affecting the other.
 * SetCost updates the icon first, then writes an amount for kinds with an inline sprite or a fixed
 * text for the named ones.
 */
#include "framework/CostText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Localization.h"
#include "framework/PrefQXPackage.h"

namespace QXPackage {

void CostText::SetCost(const Cost& cost) {
    if (engine::Image* image = typeImage.get()) {
        image->sprite = PrefQXPackage::GetCostSprite(cost._type);
        // The image takes the size of its new sprite, unless preserveAspect is set, which leaves
        // the rectangle as laid out.
        if (image->sprite && !image->preserveAspect)
            if (auto* rect = image->GetComponent<engine::RectTransform>())
                rect->sizeDelta = {image->sprite->rect.z, image->sprite->rect.w};
        // Set on each call, so an icon hidden for a kind without a sprite returns with the next
        // kind that has one.
        image->sceneObject()->SetActive(image->sprite != nullptr);
    }
    engine::Text* label = costText.get();
    if (!label) return;
    // These kinds return here, so the switch below needs no cases for them.
    if (Cost::HasInlineSprite(cost._type)) {
        label->SetText(Cost::AmountText(cost._cost, formatted));
        return;
    }
    switch (cost._type) {
        case CostType::Free:
            label->SetText(Cost::SettingText(&PrefQXPackage::freeName));
            break;
        case CostType::NotAvailable:
            label->SetText(Cost::SettingText(&PrefQXPackage::notAvailableName));
            break;
        case CostType::RewardAd:
            label->SetText(Cost::SettingText(&PrefQXPackage::rewardAdName));
            break;
        case CostType::None:
            label->SetText("");
            break;
        default:
            break;
    }
}

}  // namespace QXPackage
