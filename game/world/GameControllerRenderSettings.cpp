// The turn controller's render-setting actions for the scene graph: each front
// screen applies its own look from the tuning asset. The skybox registry is
// made the loader of every render setting's sky here.
#include "engine/core/Log.h"
#include "framework/ui/RenderSettingGrab.h"
#include "game/data/PrefGame.h"
#include "game/world/GameController.h"
#include "game/world/RegistSkyBox.h"

namespace QXPackage::Vorlane {

namespace {

[[maybe_unused]] const bool kSkyLoader = [] {
    RenderSettingGrab::LoadAsyncSky() = [](const std::shared_ptr<engine::AssetReference>& sky) {
        RegistSkyBox::Instance()->LoadAsyncSky(sky);
    };
    return true;
}();

void Apply(std::shared_ptr<RenderSettingGrab> PrefGame::*member, const char* what) {
    auto& pref = PrefGame::Instance();
    if (!pref || !(pref.get()->*member)) {
        engine::Log::Warningf("GameController: no {} render setting to apply", what);
        return;
    }
    (pref.get()->*member)->AdjustSetting();
}

}  // namespace

void GameController::SetRenderSettingMainUI() {
    Apply(&PrefGame::_mainUIRenderSetting, "main menu");
}

void GameController::SetRenderSettingShopUI() {
    Apply(&PrefGame::_shopUIRenderSetting, "shop");
}

void GameController::SetRenderSettingCampaignUI() {
    Apply(&PrefGame::_campaignUIRenderSetting, "chapter selection");
}

void GameController::SetRenderSettingStageUI() {
    Apply(&PrefGame::_stageUIRenderSetting, "stage selection");
}

}  // namespace QXPackage::Vorlane
