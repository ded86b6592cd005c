/*
 * Chooses which settings asset becomes the shared instance, applies its log switch and resolution
 * cap, and resolves cost kinds to names and sprites. Init runs for each loaded asset and compares
 * it with the current instance. The static sprite getters read that instance through
 * FindCostSprite, which joins a suffix to the name from CostSpriteName.
 */
#include "framework/PrefQXPackage.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {
namespace {

// Returned by reference for kinds without a name, so it must outlive the calls; a temporary would
// leave the caller a dangling reference.
const std::string kNoName;

// Caps the rendering resolution at the target size, keeping the screen's aspect
// and fitting the target on the screen's narrower side. Nothing happens unless
// the screen is larger than the target on both sides.
void CapResolution(glm::vec2 target) {
    float screenWidth = float(engine::Application::screenWidth());
    float screenHeight = float(engine::Application::screenHeight());
    if (target.x >= screenWidth || target.y >= screenHeight) return;
    float screenAspect = screenWidth / screenHeight;
    float targetAspect = target.x / target.y;
    float width, height;
    // Aspects less than 0.01 apart count as equal and take the target size itself, with no
    // rounding.
    if (std::fabs(screenAspect - targetAspect) < 0.01f) {
        width = target.x;
        height = target.y;
    } else if (screenAspect > targetAspect) {
        // On a wider screen the height is fixed and the width follows: 2000 x 1000 with target
        // 1280 x 720 gives 2.0 * 720, so 1440 x 720.
        width = std::ceil(screenAspect * target.y);
        height = target.y;
    } else {
        width = target.x;
        // On a narrower screen the width is fixed: 1500 x 1000 with target 1280 x 720 gives 1280 /
        // 1.5 = 853.3, rounded up to 854.
        height = std::ceil(target.x / screenAspect);
    }
    engine::Application::SetResolution(int(width), int(height));
    engine::Log::Infof("rendering resolution capped at {} x {}", int(width), int(height));
}

}  // namespace

void PrefQXPackage::Init() {
    const auto& current = Instance();
    // The strict comparison keeps the earlier asset on a tie: priorities 1, 5, 5 leave the second
    // one registered.
    if (!current || current->priority < priority)
        SetInstance(std::static_pointer_cast<PrefQXPackage>(shared_from_this()));
    // A losing asset stops here without touching the log or the resolution. A winner applies its
    // settings at once, before later assets are compared, so a later winner applies its own on
    // top.
    if (Instance().get() != this) return;
    engine::Log::SetEnabled(debugEnable);
    if (forcedResolutionSize) CapResolution(resolutionSize);
}

const std::string& PrefQXPackage::CostSpriteName(CostType type) const {
    switch (type) {
        case CostType::Point:
            return pointSprName;
        case CostType::Point2:
            return point2SprName;
        case CostType::Point3:
            return point3SprName;
        case CostType::Point4:
            return point4SprName;
        case CostType::Point5:
            return point5SprName;
        case CostType::Point6:
            return point6SprName;
        case CostType::Point7:
            return point7SprName;
        case CostType::Point8:
            return point8SprName;
        case CostType::Point9:
            return point9SprName;
        case CostType::Point10:
            return point10SprName;
        case CostType::Point11:
            return point11SprName;
        case CostType::Point12:
            return point12SprName;
        case CostType::CashPoint:
            return pointCashSprName;
        case CostType::Mileage:
            return pointMileageSprName;
        case CostType::RewardAd:
            return rewardAdSprName;
        default:
            return kNoName;
    }
}

// Mirrors CostSpriteName: a new cost kind needs a case in both, or it falls to the empty name.
const std::string& PrefQXPackage::CostTextMeshName(CostType type) const {
    switch (type) {
        case CostType::Point:
            return pointTextMeshName;
        case CostType::Point2:
            return point2TextMeshName;
        case CostType::Point3:
            return point3TextMeshName;
        case CostType::Point4:
            return point4TextMeshName;
        case CostType::Point5:
            return point5TextMeshName;
        case CostType::Point6:
            return point6TextMeshName;
        case CostType::Point7:
            return point7TextMeshName;
        case CostType::Point8:
            return point8TextMeshName;
        case CostType::Point9:
            return point9TextMeshName;
        case CostType::Point10:
            return point10TextMeshName;
        case CostType::Point11:
            return point11TextMeshName;
        case CostType::Point12:
            return point12TextMeshName;
        case CostType::CashPoint:
            return pointCashTextMeshName;
        case CostType::Mileage:
            return pointMileageTextMeshName;
        case CostType::RewardAd:
            return rewardAdTextMeshName;
        default:
            return kNoName;
    }
}

std::shared_ptr<engine::Sprite> PrefQXPackage::FindCostSprite(CostType type, std::string_view suffix) {
    const auto& pref = Instance();
    if (!pref || !pref->atlas) return nullptr;
    const std::string& name = pref->CostSpriteName(type);
    // Tested before the suffix is joined, since a nameless kind would otherwise ask the atlas for
    // "-big" alone.
    if (name.empty()) return nullptr;
    return pref->atlas->GetSprite(name + std::string(suffix));
}

std::shared_ptr<engine::Sprite> PrefQXPackage::GetCostSprite(CostType type) {
    return FindCostSprite(type, "");
}

std::shared_ptr<engine::Sprite> PrefQXPackage::GetCostSpriteBig(CostType type) {
    return FindCostSprite(type, "-big");
}

ENGINE_REFLECT(PrefQXPackage) {
    type.BaseType<Pref<>>();
}

}  // namespace QXPackage
