// The game-services screen: sign in or out, cloud save and load, and the
// leaderboard and achievement screens. The back key sends "BACK".
#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class MenuGameServices : public MenuWithTween<MenuGameServices>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuGameServices";

    engine::Ref<engine::SceneObject> _logIn;
    engine::Ref<engine::SceneObject> _logOut;

    void OnEnable() override;
    void IsLogIn();
    void OnButtonLogin();
    void OnButtonLogout();
    void OnButtonCloudSave();
    void OnButtonCloudLoad();
    void OnButtonLeaderboard();
    void OnButtonAchievement();
    void OnButtonReview() {}
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuGameServices>::Fields(v);
        v("_logIn", _logIn);
        v("_logOut", _logOut);
    }
};

}  // namespace QXPackage::Vorlane
