// Turns touches (the mouse is touch 0) into pointer events on the canvases and,
// through a world raycaster set by the physics module, on world objects. For
// each pointer: down at the press; begin drag only once the pointer has moved
// pixelDragThreshold pixels from the press (at once when a potential-drag
// handler clears the threshold), then drag on every move; at the release end
// drag, drop (on what is under the pointer), then up; click only when no drag
// began and the release is over what took the press. The wheel scrolls what is
// under the mouse. The threshold is the live event system's (10 px without one).
// Graphics are hit in canvas order, topmost first, where their raycast target is
// on, inside their masks, and no canvas group above blocks raycasts.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.EventSystem";
    int pixelDragThreshold = 10;

    // The first live event system, or null.
    static EventSystem* current();
    static int dragThreshold();

    // Every UI hit at a screen point, topmost first (the world's hit last, when any).
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screen);
    // Whether the pointer (a finger id, or -1 for the mouse) is over a UI graphic.
    static bool IsPointerOverGameObject(int pointerId = -1);
    // The hit of the world behind the UI; set by the physics module.
    using WorldRaycaster = std::function<std::optional<RaycastResult>(glm::vec2 screen)>;
    static void SetWorldRaycaster(WorldRaycaster raycaster);
    // The state of a pointer this frame (null when it is not down).
    static const PointerEventData* pointer(int pointerId);

    // The object with keyboard or controller focus (null when none or destroyed).
    static SceneObject* currentSelectedGameObject();
    static void SetSelectedGameObject(SceneObject* selected);

    // A drag handler that does not take the gesture (an item of a scrolling list
    // moved across its pick-up direction) hands it on, from its begin-drag or drag
    // call, to the next drag handler above its object, usually the scroll view:
    // that one hears the start at once and every later drag and the end. False
    // when there is none above.
    static bool PassDragToParent(PointerEventData& data, const Component* from);

    // The event pass of the input phase.
    static void Process();
    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("pixelDragThreshold", pixelDragThreshold);
    }
};

}  // namespace engine
