// The title page. Opening hides the start button and the loading display and,
// after waitTimeForLive seconds of game time, goes live: it asks for privacy
// consent where the mobile network's country requires it (and the player has
// not agreed yet), then shows the start button. The start button loads
// loadingSceneName with a loading bar that eases towards the load's progress.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "framework/ui/TypedMenu.h"

namespace QXPackage {

class MenuStartPage : public TypedMenu<MenuStartPage> {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuStartPage";
    static constexpr const char* ConsentPrefKey = "checkForGDPR";

    bool openOnEnable = true;
    engine::Ref<engine::SceneObject> startBtnObject;
    engine::Ref<engine::SceneObject> loadingObject;
    std::string loadingSceneName;
    float waitTimeForLive = 0;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::SceneObject> _menuGDPR;
    bool _isLoadingStart = false;

    void OnEnable() override;
    bool Open() override;
    void Opening() override;
    void Live() override;
    void OpenGDPR();
    void OnButtonStart();

    template <class V>
    void Fields(V& v) {
        Menu::Fields(v);
        v("openOnEnable", openOnEnable);
        v("startBtnObject", startBtnObject);
        v("loadingObject", loadingObject);
        v("loadingSceneName", loadingSceneName);
        v("waitTimeForLive", waitTimeForLive);
        v("progressImage", progressImage);
        v("_menuGDPR", _menuGDPR);
    }

private:
    engine::Routine Loading();
};

}  // namespace QXPackage
