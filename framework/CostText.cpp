#include "framework/CostText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Localization.h"
#include "framework/PrefQXPackage.h"

namespace QXPackage {
namespace {

std::string NameOf(std::string PrefQXPackage::*field) {
    const auto& s = PrefQXPackage::Instance();
    return s ? Localization::Get((*s).*field) : std::string();
}

}  // namespace

void CostText::SetCost(const Cost& cost) {
    if (engine::Image* image = typeImage.get()) {
        image->sprite = PrefQXPackage::GetCostSprite(cost._type);
        if (image->sprite && !image->preserveAspect)
            if (auto* rect = image->GetComponent<engine::RectTransform>())
                rect->sizeDelta = {image->sprite->rect.z, image->sprite->rect.w};
        image->sceneObject()->SetActive(image->sprite != nullptr);
    }
    engine::Text* label = costText.get();
    if (!label) return;
    switch (cost._type) {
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
            label->SetText(Cost::AmountText(cost._cost, formatted));
            break;
        case CostType::Free:
            label->SetText(NameOf(&PrefQXPackage::freeName));
            break;
        case CostType::NotAvailable:
            label->SetText(NameOf(&PrefQXPackage::notAvailableName));
            break;
        case CostType::RewardAd:
            label->SetText(NameOf(&PrefQXPackage::rewardAdName));
            break;
        case CostType::None:
            label->SetText("");
            break;
        default:
            break;
    }
}

}  // namespace QXPackage
