// The layout phase of the canvases: per axis (x first, so that labels know
// their width before their height), every size fitter from the leaves up, then
// every layout group from the root down. Runs every frame, but only over the
// root canvases that hold an enabled layout group or size fitter: those are kept
// in a list as they are enabled and disabled, so a frame whose canvases have
// none does no layout work at all. A canvas whose layout inputs (rectangles,
// active objects, groups, fitters, labels, images, the screen, the fonts) are
// the same as after its last layout, which itself changed nothing, is not laid
// out again.
#pragma once

#include <vector>

namespace engine {

class Behaviour;
class Canvas;
class RectTransform;

class UiLayout {
public:
    static void LayoutAll();
    // How many root canvases the last layout pass laid out (the rest were unchanged).
    static int laidOutLastFrame();
    // The root canvases the next layout pass works on, in drawing order.
    static std::vector<Canvas*> CanvasesToLayOut();
    // Called by layout groups and size fitters as they are enabled and disabled.
    static void Track(Behaviour* layoutComponent);
    static void Untrack(Behaviour* layoutComponent);
    // The preferred size of an element on an axis: its layout group, label or
    // image; its current size when it has none of them.
    static float PreferredSize(RectTransform* rt, int axis);
    // As above, but no current-size fallback (0 when nothing prefers a size).
    static bool HasPreferredSize(RectTransform* rt, int axis, float& out);
};

}  // namespace engine
