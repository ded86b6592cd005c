// The graphics of the canvases in drawing order (canvases by sorting order,
// then their trees depth first), each with its screen rectangle, the clip of
// the masks above it, the alpha of its canvas groups and whether pointers can
// reach it. Drawing walks the list forwards; raycasts walk it backwards.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Component;
class SceneObject;

class CanvasElements {
public:
    struct Element {
        Component* graphic;  // an Image, RawImage or Text
        Rect rect;           // screen pixels, origin at the bottom left
        std::optional<Rect> clip;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool interactable = true;
    };

    // Live root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();
    static std::vector<Element> Collect();
    static std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b);
};

}  // namespace engine
