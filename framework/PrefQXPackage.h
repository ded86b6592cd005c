// The framework's settings: start scene and state machines, always-loaded asset
// bundles, the not-enough-currency dialog, click and screen sizes, the resolution
// cap, the icons of the cost kinds and the diagnostic log switch. Several assets
// may provide it: the highest priority wins, the first one found on a tie.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/CostType.h"
#include "framework/Pref.h"

namespace QXPackage {

class PrefQXPackage : public Pref<PrefQXPackage> {
public:
    static constexpr std::string_view ClassName = "QXPackage.PrefQXPackage";

    int priority = 0;
    // Authored switch that the game does not read.
    bool startAndJumpScene = false;
    std::string startSceneName;
    std::string startFsmName;
    std::string startParallelFsmName;
    std::vector<std::string> allwaysLoadAssetBundle;
    // Resource path of the MenuCreditBuyModal template ("Menu/...").
    std::string notEnoughCreditModal;
    float preventDragClickRange = 30;
    glm::vec2 screenSize{0, 0};
    glm::vec2 resolutionSize{0, 0};
    bool forcedResolutionSize = false;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::string pointSprName, point2SprName, point3SprName, point4SprName, point5SprName, point6SprName,
        point7SprName, point8SprName, point9SprName, point10SprName, point11SprName, point12SprName,
        pointCashSprName, pointMileageSprName, rewardAdSprName;
    std::string textMeshSpriteName;
    std::string pointTextMeshName, point2TextMeshName, point3TextMeshName, point4TextMeshName,
        point5TextMeshName, point6TextMeshName, point7TextMeshName, point8TextMeshName, point9TextMeshName,
        point10TextMeshName, point11TextMeshName, point12TextMeshName, pointCashTextMeshName,
        pointMileageTextMeshName, rewardAdTextMeshName;
    std::string freeName, notAvailableName, rewardAdName;
    float _spriteOrderZ = 0;
    std::string _spriteOrderBehindName = "Default";
    std::string _spriteOrderFrontName = "Default";
    bool debugEnable = false;

    // Registers by the provider rule; the registered asset applies its log switch
    // and resolution cap.
    void Init() override;
    void OnInitEnd() override {}
    void LoadPref() override {}
    void SavePref() override {}
    void ResetPref() override {}

    // The atlas sprite of a cost kind; none without settings, atlas or sprite.
    static std::shared_ptr<engine::Sprite> GetCostSprite(CostType type);
    // The same with "-big" appended to the sprite name.
    static std::shared_ptr<engine::Sprite> GetCostSpriteBig(CostType type);

    // Sprite name of a cost kind in `atlas`, and in the rich-text sprite asset;
    // empty for kinds without one.
    const std::string& CostSpriteName(CostType type) const;
    const std::string& CostTextMeshName(CostType type) const;

    template <class V>
    void Fields(V& v) {
        v("priority", priority);
        v("startAndJumpScene", startAndJumpScene);
        v("startSceneName", startSceneName);
        v("startFsmName", startFsmName);
        v("startParallelFsmName", startParallelFsmName);
        v("allwaysLoadAssetBundle", allwaysLoadAssetBundle);
        v("notEnoughCreditModal", notEnoughCreditModal);
        v("preventDragClickRange", preventDragClickRange);
        v("screenSize", screenSize);
        v("resolutionSize", resolutionSize);
        v("forcedResolutionSize", forcedResolutionSize);
        v("atlas", atlas);
        v("pointSprName", pointSprName);
        v("point2SprName", point2SprName);
        v("point3SprName", point3SprName);
        v("point4SprName", point4SprName);
        v("point5SprName", point5SprName);
        v("point6SprName", point6SprName);
        v("point7SprName", point7SprName);
        v("point8SprName", point8SprName);
        v("point9SprName", point9SprName);
        v("point10SprName", point10SprName);
        v("point11SprName", point11SprName);
        v("point12SprName", point12SprName);
        v("pointCashSprName", pointCashSprName);
        v("pointMileageSprName", pointMileageSprName);
        v("rewardAdSprName", rewardAdSprName);
        v("textMeshSpriteName", textMeshSpriteName);
        v("pointTextMeshName", pointTextMeshName);
        v("point2TextMeshName", point2TextMeshName);
        v("point3TextMeshName", point3TextMeshName);
        v("point4TextMeshName", point4TextMeshName);
        v("point5TextMeshName", point5TextMeshName);
        v("point6TextMeshName", point6TextMeshName);
        v("point7TextMeshName", point7TextMeshName);
        v("point8TextMeshName", point8TextMeshName);
        v("point9TextMeshName", point9TextMeshName);
        v("point10TextMeshName", point10TextMeshName);
        v("point11TextMeshName", point11TextMeshName);
        v("point12TextMeshName", point12TextMeshName);
        v("pointCashTextMeshName", pointCashTextMeshName);
        v("pointMileageTextMeshName", pointMileageTextMeshName);
        v("rewardAdTextMeshName", rewardAdTextMeshName);
        v("freeName", freeName);
        v("notAvailableName", notAvailableName);
        v("rewardAdName", rewardAdName);
        v("_spriteOrderZ", _spriteOrderZ);
        v("_spriteOrderBehindName", _spriteOrderBehindName);
        v("_spriteOrderFrontName", _spriteOrderFrontName);
        v("debugEnable", debugEnable);
    }

private:
    static std::shared_ptr<engine::Sprite> FindCostSprite(CostType type, std::string_view suffix);
};

}  // namespace QXPackage
