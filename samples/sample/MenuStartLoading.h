// A start screen that loads the next scene: it opens itself when enabled (with
// openOnEnable), a second after it is live starts the load of
// `loadingSceneName` (after `waitTimeForLoading` seconds), and fills its bar
// towards the load's progress while the load runs.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/TypedMenu.h"

namespace QXPackage::Sample {

class MenuStartLoading : public TypedMenu<MenuStartLoading> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.MenuStartLoading";

    bool openOnEnable = false;
    engine::Ref<engine::SceneObject> loadingObject;
    std::string loadingSceneName;
    float waitTimeForLoading = 0;
    engine::Ref<engine::RectTransform> progressImage;
    int progressWidth = 0;
    bool _isLoadingStart = false;

    void OnEnable() override;
    bool Open() override;
    void Opening() override;
    void Live() override;
    void StartLoading();

    template <class V>
    void Fields(V& v) {
        TypedMenu<MenuStartLoading>::Fields(v);
        v("openOnEnable", openOnEnable);
        v("loadingObject", loadingObject);
        v("loadingSceneName", loadingSceneName);
        v("waitTimeForLoading", waitTimeForLoading);
        v("progressImage", progressImage);
        v("progressWidth", progressWidth);
    }

private:
    void SetWidth(float width);
    engine::Routine Loading();
};

}  // namespace QXPackage::Sample
