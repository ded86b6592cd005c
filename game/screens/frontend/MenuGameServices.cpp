/*
 * Connects the buttons of the game-services screen to GameServiceManager and keeps the login and
 * logout buttons in step with the sign-in state. Enabling the screen reads that state; afterwards
 * a successful sign-in or sign-out reads it again from its callback, so a failed attempt leaves
 * the buttons as they are. The leaderboard and achievement screens open only for a signed-in
 * player, after the manager's update call.
 */
#include "game/screens/frontend/MenuGameServices.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/GameServices.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/PrefServices.h"
#include "game/screens/frontend/GameServiceManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuGameServices) {
    type.BaseType<Menu>();
    type.Method("IsLogIn", &MenuGameServices::IsLogIn);
    type.Method("OnButtonLogin", &MenuGameServices::OnButtonLogin);
    type.Method("OnButtonLogout", &MenuGameServices::OnButtonLogout);
    type.Method("OnButtonCloudSave", &MenuGameServices::OnButtonCloudSave);
    type.Method("OnButtonCloudLoad", &MenuGameServices::OnButtonCloudLoad);
    type.Method("OnButtonLeaderboard", &MenuGameServices::OnButtonLeaderboard);
    type.Method("OnButtonAchievement", &MenuGameServices::OnButtonAchievement);
    type.Method("OnButtonReview", &MenuGameServices::OnButtonReview);
    type.Method("OnBackEvent", &MenuGameServices::OnBackEvent);
}

void MenuGameServices::OnEnable() {
    IsLogIn();
}

// Shows one button of the pair: logout when signed in, login when not. The state is asked of
// engine::GameServices on each call and not kept here, so this has to run again after a change.
void MenuGameServices::IsLogIn() {
    const bool signedIn = engine::GameServices::IsAuthenticated();
    if (_logOut) _logOut->SetActive(signedIn);
    if (_logIn) _logIn->SetActive(!signedIn);
}

void MenuGameServices::OnButtonLogin() {
    auto* services = GameServiceManager::Instance();
    if (!services) return;
    // Init comes before SignIn and is skipped when the player is already authenticated.
    if (!services->IsAuthenticated()) services->Init();
    // The answer can arrive after this screen is gone, so the callback tests self before it
    // touches the buttons.
    engine::Ref<MenuGameServices> self(this);
    services->SignIn([self](bool ok) {
        engine::Log::Info(std::string("OnButtonLogin ") + (ok ? "True" : "False"));
        if (ok && self) self->IsLogIn();
    });
}

// Signs out only after the player confirms: this method just fills the dialog, and the work sits
// in yesCallback. If the dialog cannot open, nothing is signed out.
void MenuGameServices::OnButtonLogout() {
    auto* menus = MenuManager::Instance();
    ModalNormal* modal = menus ? menus->OpenMenu<ModalNormal>("modalNormal") : nullptr;
    if (!modal) return;
    ModalContents contents;
    contents.title = Localization::Get("logout");
    contents.message = Localization::Get("logoutWarn");
    contents.yesCaption = Localization::Get("ok");
    contents.noCaption = Localization::Get("no");
    engine::Ref<MenuGameServices> self(this);
    contents.yesCallback = [self] {
        // Looked up again here, because the dialog may be answered long after it was opened.
        auto* services = GameServiceManager::Instance();
        if (!services) return;
        services->SignOut([self](bool ok) {
            if (ok && self) self->IsLogIn();
        });
    };
    modal->Init(contents);
}

void MenuGameServices::OnButtonCloudSave() {
    if (auto* services = GameServiceManager::Instance()) services->CloudSave();
}

void MenuGameServices::OnButtonCloudLoad() {
    if (auto* services = GameServiceManager::Instance()) services->CloudLoad();
}

void MenuGameServices::OnButtonLeaderboard() {
    auto* services = GameServiceManager::Instance();
    // A missing manager counts as not signed in: it is logged and no screen opens.
    if (!services || !services->IsAuthenticated()) {
        engine::Log::Info("로그인 안됨");
        return;
    }
    services->AllLeaderBoardUpdate();
    engine::GameServices::ShowLeaderboardUI(PrefServices::Current().leaderboardId);
}

void MenuGameServices::OnButtonAchievement() {
    auto* services = GameServiceManager::Instance();
    if (!services || !services->IsAuthenticated()) {
        engine::Log::Info("로그인 안됨");
        return;
    }
    services->AllAchievementUpdate();
    engine::GameServices::ShowAchievementsUI();
}

void MenuGameServices::OnBackEvent() {
    FsmEntity::SendEvent("BACK");
}

}  // namespace QXPackage::Vorlane
