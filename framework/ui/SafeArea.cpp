/*
 * Turns the safe area, in pixels, into panel anchors, which are fractions of the screen. Awake
 * looks up the panel and applies the first area, and OnEnable starts the timed chain of
 * RepeatRefresh calls. Refresh leaves the panel alone while the area stays the same.
 */
#include "framework/ui/SafeArea.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(SafeArea) {
    type.Method("RepeatRefresh", &SafeArea::RepeatRefresh);
    type.Method("Refresh", &SafeArea::Refresh);
}

void SafeArea::Awake() {
    Panel = GetComponent<engine::RectTransform>();
    if (auto* parent = transform()->parent())
        canvasScaler = parent->sceneObject()->GetComponent<engine::Canvas>();
    Refresh();
}

void SafeArea::OnEnable() {
    Invoke("RepeatRefresh", 0.5f);
}

void SafeArea::RepeatRefresh() {
    Refresh();
    // Each call schedules the next one; without this line the polling would end after one round.
    Invoke("RepeatRefresh", 0.5f);
}

engine::Rect SafeArea::GetSafeArea() {
    isHorizontal = engine::Application::screenWidth() > engine::Application::screenHeight();
    auto s = engine::Application::safeArea();
    return {s.x, s.y, s.width, s.height};
}

void SafeArea::Refresh() {
    engine::Rect r = GetSafeArea();
    // LastSafeArea starts as zeros, so an all-zero area read before any other counts as unchanged
    // and leaves the anchors alone.
    bool same = r.x == LastSafeArea.x && r.y == LastSafeArea.y && r.width == LastSafeArea.width &&
                r.height == LastSafeArea.height;
    if (!same && Panel) ApplySafeArea(r);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    LastSafeArea = r;
    float w = float(engine::Application::screenWidth()), h = float(engine::Application::screenHeight());
    if (w <= 0 || h <= 0) return;
    // On a screen 2400 wide, x = 120 and width = 2160 give horizontal anchors of 0.05 and 0.95.
    Panel->anchorMin = {r.x / w, r.y / h};
    Panel->anchorMax = {(r.x + r.width) / w, (r.y + r.height) / h};
}

void SafeArea::ApplyCVScaler(engine::Rect r) {
    float w = float(engine::Application::screenWidth()), h = float(engine::Application::screenHeight());
    if (!canvasScaler || w <= 0 || h <= 0) return;
    canvasScaler->referenceResolution = {2160 + (w - r.width) * 2160 / w, 1080 + (h - r.height) * 1080 / h};
}

}  // namespace QXPackage
