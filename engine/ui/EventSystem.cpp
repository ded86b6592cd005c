/*
 * Runs a frame's pointer events from the touches and the wheel. Process collects the canvas
 * elements once, then takes each touch through Press, Move and Release as its phase demands, and
 * these send their calls through ExecuteEvents. The PointerEventData of each finger stays in a
 * shared State between frames, because Move and Release work on the pointerPress and pointerDrag
 * that Press stored. PassDragToParent can change pointerDrag in the middle of a gesture, so it is
 * read again after handler calls.
 */
#include "engine/ui/EventSystem.h"

#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasElements.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct State {
    std::map<int, PointerEventData> pointers;
    EventSystem::WorldRaycaster world;
};

State& S() {
    static State s;
    return s;
}

bool RaycastTarget(const Component* c) {
    if (auto* i = dynamic_cast<const Image*>(c)) return i->raycastTarget;
    if (auto* r = dynamic_cast<const RawImage*>(c)) return r->raycastTarget;
    if (auto* t = dynamic_cast<const Text*>(c)) return t->raycastTarget;
    return false;
}

std::vector<RaycastResult> Raycast(const std::vector<CanvasElements::Element>& elements, glm::vec2 p) {
    std::vector<RaycastResult> hits;
    // The list is in drawing order, so going backwards meets the topmost graphic first. Alpha is
    // not tested: a fully transparent graphic can still take the pointer.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const auto& e = *it;
        if (!e.blocksRaycasts || !RaycastTarget(e.graphic) || !e.rect.Contains(p)) continue;
        if (e.clip && !e.clip->Contains(p)) continue;
        RaycastResult r;
        r.gameObject = e.graphic->sceneObject();
        r.screenPosition = p;
        r.index = int(hits.size());
        hits.push_back(r);
    }
    // The world's hit goes last, so Hit returns a world object only when no UI graphic was hit.
    if (S().world)
        if (auto w = S().world(p)) {
            w->fromWorld = true;
            w->index = int(hits.size());
            hits.push_back(*w);
        }
    return hits;
}

SceneObject* Hit(const std::vector<RaycastResult>& hits) {
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

void Press(PointerEventData& d, const std::vector<RaycastResult>& hits) {
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    SceneObject* hit = Hit(hits);
    d.rawPointerPress = hit;
    SceneObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // When no down handler takes the press, the click handler becomes the pressed object, so that
    // Release has something to compare with.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    d.pointerPress = press;
    d.clickTime = Time::unscaledTime();
    // The drag target is looked up apart from the press, so a press on a button inside a scroll
    // view can keep both; once the drag begins, the click is dropped.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (SceneObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void Move(PointerEventData& d) {
    SceneObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        glm::vec2 moved = d.position - d.pressPosition;
        float threshold = float(EventSystem::dragThreshold());
        float distance2 = glm::dot(moved, moved);
        // Squares are compared: at threshold 10 a move of (6, 8) gives 100 and begins the drag,
        // while (6, 7) gives 85 and does not. The test for more than 0 keeps a pointer that has
        // not moved from starting a drag at threshold 0.
        bool beyond =
            d.useDragThreshold ? distance2 > 0 && distance2 >= threshold * threshold : d.IsPointerMoving();
        if (!beyond) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        d.eligibleForClick = false;
    }
    // OnBeginDrag may have handed the drag on or destroyed the object, so pointerDrag is read
    // again. The step that begins a drag can also send its first OnDrag.
    if (d.dragging && d.IsPointerMoving())
        if (SceneObject* target = d.pointerDrag.get())
            ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

void Release(PointerEventData& d, const std::vector<RaycastResult>& hits) {
    SceneObject* hit = Hit(hits);
    // The drop goes to the target under the pointer while the drag is still on, so
    // that the target can read what is dragged; the dragged object hears the end after.
    if (d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
        if (SceneObject* drag = d.pointerDrag.get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    SceneObject* press = d.pointerPress.get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to lead to the same object as the press; a drag that began has
    // already cleared eligibleForClick.
    if (press && d.eligibleForClick && press == clickHandler) {
        ++d.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
}

// The constant exists for its initialiser, which registers Process at start-up. The pass therefore
// needs no EventSystem component in the scene; dragThreshold then falls back to 10.
[[maybe_unused]] const bool g_eventHook =
    Runtime::AddStandingHook(FramePhase::Input, 10, [] { EventSystem::Process(); });

}  // namespace

ENGINE_REFLECT(EventSystem) {}

EventSystem* EventSystem::current() {
    return FindObjectOfType<EventSystem>();
}

bool EventSystem::PassDragToParent(PointerEventData& data, const Component* from) {
    if (!from) return false;
    // The search starts at the parent, or the caller's own object could be found again.
    // pointerDrag changes before the calls, so later drags and the end go to the new object, and
    // the old one gets no OnEndDrag.
    Transform* up = from->transform()->parent();
    SceneObject* next = up ? ExecuteEvents::GetEventHandler<IDragHandler>(up->sceneObject()) : nullptr;
    if (!next) return false;
    data.pointerDrag = next;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        next, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    ExecuteEvents::Execute<IBeginDragHandler>(next, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    return true;
}

int EventSystem::dragThreshold() {
    EventSystem* es = current();
    return es ? es->pixelDragThreshold : 10;
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen) {
    return Raycast(CanvasElements::Collect(), screen);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    glm::vec2 p = Input::mousePosition();
    if (pointerId >= 0) {
        bool found = false;
        for (auto& t : Input::touches())
            if (t.fingerId == pointerId) {
                p = t.position;
                found = true;
            }
        if (!found) return false;
    }
    for (auto& hit : RaycastAll(p))
        if (!hit.fromWorld) return true;
    return false;
}

void EventSystem::SetWorldRaycaster(WorldRaycaster raycaster) {
    S().world = std::move(raycaster);
}

const PointerEventData* EventSystem::pointer(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    auto& pointers = S().pointers;
    glm::vec2 wheel = Input::mouseScrollDelta();
    if (Input::touches().empty() && wheel == glm::vec2(0)) {
        pointers.clear();
        return;
    }
    auto elements = CanvasElements::Collect();
    std::vector<int> seen;
    for (const Touch& t : Input::touches()) {
        seen.push_back(t.fingerId);
        PointerEventData& d = pointers[t.fingerId];
        d.pointerId = t.fingerId;
        // The press is where the touch began, and the drag follows every position
        // the system reported since, one by one: a window delivers a quick stroke
        // as many motions within one frame, and the pick-up and scroll rules must
        // see the stroke, not only where it ended.
        auto path = Input::touchPath(t.fingerId);
        if (path.empty() || path.back() != t.position) path.push_back(t.position);
        // The first delta counts from here: a finger last at x = 100 with the path 104, 112 has a
        // deltaPosition of 12, so before is 100 and the deltas are 4 and 8.
        glm::vec2 before = t.phase == TouchPhase::Began ? t.startPosition : t.position - t.deltaPosition;
        // This does not raycast, so handlers called from Move see the hit stored by the latest
        // call of at.
        auto follow = [&] {
            for (glm::vec2 p : path) {
                d.position = p;
                d.delta = p - before;
                before = p;
                Move(d);
            }
        };
        auto at = [&](glm::vec2 p) {
            d.position = p;
            auto hits = Raycast(elements, p);
            d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
            return hits;
        };
        switch (t.phase) {
            case TouchPhase::Began: {
                d.delta = glm::vec2(0);
                // The argument is evaluated first, so pointerCurrentRaycast is already set when
                // Press copies it. The later call of at moves the hit on to where the touch is
                // now.
                Press(d, at(t.startPosition));
                follow();
                at(t.position);
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                follow();
                at(t.position);
                break;
            case TouchPhase::Ended:
                follow();
                Release(d, at(t.position));
                break;
            case TouchPhase::Canceled:
                // A cancelled touch (the window lost focus) ends its drag but clicks nothing.
                d.delta = t.deltaPosition;
                d.eligibleForClick = false;
                Release(d, at(t.position));
                break;
        }
    }
    // A touch that ended in this pass is still listed, so its entry stays readable through pointer
    // until a later pass no longer finds the finger.
    std::erase_if(pointers, [&](const auto& kv) {
        return std::find(seen.begin(), seen.end(), kv.first) == seen.end();
    });
    if (wheel != glm::vec2(0)) {
        PointerEventData d;
        d.pointerId = -1;
        d.position = Input::mousePosition();
        d.scrollDelta = wheel;
        auto hits = Raycast(elements, d.position);
        d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(Hit(hits), [&](IScrollHandler& h) { h.OnScroll(d); });
    }
}

namespace {
Ref<SceneObject>& Selected() {
    static Ref<SceneObject> selected;
    return selected;
}
}  // namespace

SceneObject* EventSystem::currentSelectedGameObject() {
    return Selected().get();
}
void EventSystem::SetSelectedGameObject(SceneObject* selected) {
    if (Selected().get() == selected) return;
    // Stored before the calls, so an OnSelect that selects the same object again returns at once.
    Selected() = selected;
    if (!selected) return;
    // The handlers are gathered as Refs first because an OnSelect may add or destroy components,
    // which would upset a loop over the object's own list.
    std::vector<Ref<Component>> handlers;
    for (auto& c : selected->components())
        if (c->isLive() && dynamic_cast<ISelectHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers)
        if (auto* handler = dynamic_cast<ISelectHandler*>(h.get())) handler->OnSelect();
}

void EventSystem::Reset() {
    // This drops the world raycaster along with the pointers: until SetWorldRaycaster is called
    // again, only UI is hit.
    S() = State{};
    Selected() = nullptr;
}

}  // namespace engine
