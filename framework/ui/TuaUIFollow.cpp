/*
 * Places a pointer in each late update by turning the source's position into a viewport point, and
 * that point into an anchored position. OnEnable caches the safe area, the marker camera and the
 * panel size, so later changes to them are picked up only when the object is enabled again. Next
 * shows the pointer if a source is found, and Close hides it.
 */
#include "framework/ui/TuaUIFollow.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MarkerUICamera.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuPanel.h"

namespace QXPackage {

ENGINE_REFLECT(TuaUIFollow) {}

// Viewport 0.5 is the centre, so 0.75 on an area 1000 wide gives 250, from which half of the safe
// area's x is taken.
glm::vec2 TuaUIFollow::PointerPosition(glm::vec2 viewport, glm::vec2 area, const engine::SafeArea& safe) {
    return {(viewport.x - 0.5f) * area.x - safe.x * 0.5f, (viewport.y - 0.5f) * area.y - safe.y * 0.5f};
}

void TuaUIFollow::OnEnable() {
    _safeArea = engine::Application::safeArea();
    uiCam = MarkerUICamera::cam;
    MenuManager* manager = MenuManager::Instance();
    if (manager && manager->mainMenuPanel) screenArea = manager->mainMenuPanel->_CanvasSize();
    if (!source) {
        if (moveTarget) moveTarget->sceneObject()->SetActive(false);
        FindSource();
    }
}

void TuaUIFollow::FindSource() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager || !manager->HasNamedUI(followUIName)) return;
    engine::Transform* ui = manager->GetNamedUI(followUIName).ui.get();
    if (ui && ui->sceneObject()->GetComponent<engine::RectTransform>()) source = ui;
}

void TuaUIFollow::Next(EndCallback endCallback) {
    // The element may have been registered after OnEnable, so a missing source is looked up again.
    if (!source) FindSource();
    if (moveTarget) moveTarget->sceneObject()->SetActive(bool(source));
    Report(endCallback);
}

void TuaUIFollow::Close() {
    if (moveTarget) moveTarget->sceneObject()->SetActive(false);
}

void TuaUIFollow::LateUpdate() {
    if (!source || !moveTarget) return;
    // Canvases draw straight on the screen: a UI element's viewport point is its
    // pivot on screen (the offset counts in canvas units).
    if (auto* rect = source->sceneObject()->GetComponent<engine::RectTransform>()) {
        engine::Rect w = rect->WorldRect();
        float sw = float(engine::Application::screenWidth()), sh = float(engine::Application::screenHeight());
        if (sw <= 0 || sh <= 0) return;
        float s = rect->canvasScale();
        glm::vec2 p{w.x + w.width * rect->pivot.x + offset.x * s,
                    w.y + w.height * rect->pivot.y + offset.y * s};
        moveTarget->anchoredPosition = PointerPosition({p.x / sw, p.y / sh}, screenArea, _safeArea);
        return;
    }
    if (!uiCam) return;
    engine::Camera* cam = uiCam.get();
    glm::vec3 screen = cam->WorldToScreenPoint(source->position() + offset);
    glm::vec2 size = cam->TargetSize();
    glm::vec2 viewport{0.0f};
    // Turns target pixels into a fraction of the camera's own viewport: x 960 of 1920, with
    // viewport x 0.25 and width 0.5, gives (0.5 - 0.25) / 0.5 = 0.5. A zero size would divide by
    // zero, so it leaves (0, 0).
    if (size.x > 0 && size.y > 0 && cam->viewport.z > 0 && cam->viewport.w > 0)
        viewport = {(screen.x / size.x - cam->viewport.x) / cam->viewport.z,
                    (screen.y / size.y - cam->viewport.y) / cam->viewport.w};
    moveTarget->anchoredPosition = PointerPosition(viewport, screenArea, _safeArea);
}

}  // namespace QXPackage
