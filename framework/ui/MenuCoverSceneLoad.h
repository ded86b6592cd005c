// The full-screen cover that hides a scene change: a tween menu that the
// scene-load action opens (and is told when it is fully shown) and closes once
// the new scene is ready. The template is the "Cover" resource with the highest
// priority (the first one on a tie), chosen once; its copy lives for the whole
// process. Without any cover, or when the cover is already up, the caller is
// told at once, so that a scene load never waits for a cover that cannot come.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage {

class MenuCoverSceneLoad : public MenuWithTween<MenuCoverSceneLoad> {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuCoverSceneLoad";

    int priority = 0;
    // Catches every touch while the cover is up.
    engine::Ref<engine::Image> coverImage;
    std::function<void()> _liveCallback;

    // The chosen template's cover component (the template itself, not a copy).
    static inline engine::Ref<MenuCoverSceneLoad> primeCoverMenu;

    // Shows the cover and calls liveCallback once it is fully shown.
    static void OpenCover(std::function<void()> liveCallback);
    static void CloseCover();
    // Forgets the chosen template (tests that change the resources).
    static void ResetState();

    void Live() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuCoverSceneLoad>::Fields(v);
        v("priority", priority);
        v("coverImage", coverImage);
    }

private:
    static MenuCoverSceneLoad* ChoosePrime();
};

}  // namespace QXPackage
