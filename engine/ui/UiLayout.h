// The layout phase of the canvases: per axis (x first, so that labels know
// their width before their height), every size fitter from the leaves up, then
// every layout group from the root down. Runs every frame.
#pragma once

namespace engine {

class RectTransform;

class UiLayout {
public:
    static void LayoutAll();
    // The preferred size of an element on an axis: its layout group, label or
    // image; its current size when it has none of them.
    static float PreferredSize(RectTransform* rt, int axis);
    // As above, but no current-size fallback (0 when nothing prefers a size).
    static bool HasPreferredSize(RectTransform* rt, int axis, float& out);
};

}  // namespace engine
