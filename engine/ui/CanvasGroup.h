// Fades and blocks a UI subtree as a whole: alphas multiply down the tree (up to
// a group that ignores its parents); a group that blocks no raycasts makes its
// subtree invisible to pointers; a group that is not interactable disables the
// controls below it.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.CanvasGroup";
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }
};

}  // namespace engine
