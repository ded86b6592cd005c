/*
 * Maintains the list of enabled canvases; the destructor removes the canvas as well, so no
 * dangling pointer is left behind.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Canvas*>& EnabledList() {
    static std::vector<Canvas*> list;
    return list;
}

void Forget(Canvas* canvas) {
    auto& list = EnabledList();
    if (auto it = std::find(list.begin(), list.end(), canvas); it != list.end()) list.erase(it);
}

}  // namespace

Canvas::~Canvas() {
    Forget(this);
}

void Canvas::OnEnable() {
    auto& list = EnabledList();
    // Forget erases one entry, so a canvas must not be listed twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::OnDisable() {
    Forget(this);
}

const std::vector<Canvas*>& Canvas::Enabled() {
    return EnabledList();
}

}  // namespace engine
