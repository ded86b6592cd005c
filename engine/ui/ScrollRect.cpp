/*
 * Turns pointer drags and wheel steps into moves of the content's anchoredPosition, then lets
 * LateUpdate glide it on or spring it back. These moves are stored through SetContentPosition,
 * which holds switched-off axes and raises onValueChanged only on a change. Offset measures how
 * far a proposed move overshoots the viewport, and the movement type decides what is done about
 * it. OnBeginDrag must come before OnDrag, as it records the start points the drag is measured
 * from.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

// Damps a pull past the edge so that it nears the view's size without reaching it: 100 units past
// the edge of a 200 unit view give 200 * (1 - 1 / 1.275), about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

// Critically damped spring towards the target, as UI kits glide.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame is.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that reaches or passes the target ends there at rest, so the spring can't swing to
    // the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

ENGINE_REFLECT(ScrollRect) {}

Rect ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v->CanvasRect();
    auto* own = GetComponent<RectTransform>();
    return own ? own->CanvasRect() : Rect{};
}

// Takes the content's rectangle as if moved by delta, so a position can be tested before it is
// stored. Content larger than the view may leave no gap at either edge. Smaller content is placed
// by its pivot: 80 units with pivot 1 in a view from 0 to 200 start at 120, against the far edge.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    RectTransform* c = content.get();
    if (!c || movementType == ScrollMovement::Unrestricted) return offset;
    Rect view = ViewRect(), r = c->CanvasRect();
    float vmin[2] = {view.x, view.y}, vmax[2] = {view.x + view.width, view.y + view.height};
    float cmin[2] = {r.x + delta.x, r.y + delta.y},
          cmax[2] = {r.x + r.width + delta.x, r.y + r.height + delta.y};
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float csize = cmax[a] - cmin[a], vsize = vmax[a] - vmin[a];
        if (csize < vsize) {
            // Smaller than the view: it stays at its pivot's side of the view.
            float target = vmin[a] + (vsize - csize) * c->pivot[a];
            offset[a] = target - cmin[a];
        } else if (cmin[a] > vmin[a]) {
            offset[a] = vmin[a] - cmin[a];
        } else if (cmax[a] < vmax[a]) {
            offset[a] = vmax[a] - cmax[a];
        }
    }
    return offset;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    glm::vec2 out(0);
    RectTransform* c = content.get();
    if (!c) return out;
    Rect view = ViewRect(), r = c->CanvasRect();
    float range[2] = {r.width - view.width, r.height - view.height};
    float shift[2] = {view.x - r.x, view.y - r.y};
    // Content from -50 to 250 in a view from 0 to 100 has a range of 200 and a shift of 50, which
    // gives 0.25; an axis with nothing to scroll gives 0.
    for (int a = 0; a < 2; ++a) out[a] = range[a] > 0 ? shift[a] / range[a] : 0;
    return out;
}

void ScrollRect::setNormalizedPosition(glm::vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view = ViewRect(), r = c->CanvasRect();
    glm::vec2 pos = c->anchoredPosition;
    float range[2] = {r.width - view.width, r.height - view.height};
    float rmin[2] = {r.x, r.y}, vmin[2] = {view.x, view.y};
    for (int a = 0; a < 2; ++a) {
        if (range[a] <= 0) continue;
        // The inverse of normalizedPosition. p is not clamped here, so values outside 0 to 1 put
        // the content past an edge.
        float wantedMin = vmin[a] - p[a] * range[a];
        pos[a] += wantedMin - rmin[a];
    }
    SetContentPosition(pos);
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    if (p == c->anchoredPosition) return;
    c->anchoredPosition = p;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = glm::vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    _dragging = true;
    _pointerStart = data.pressPosition;
    _contentStart = c->anchoredPosition;
    OnDrag(data);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!_dragging || !c) return;
    float scale = c->canvasScale();
    // Measured from the drag's start rather than the last event, so the rubber damping doesn't
    // build up. Pointer pixels become canvas units: 60 pixels at scale 2 move 30 units.
    glm::vec2 pos = _contentStart + (data.position - _pointerStart) / (scale > 0 ? scale : 1);
    glm::vec2 offset = Offset(pos - c->anchoredPosition);
    pos += offset;
    if (movementType == ScrollMovement::Elastic) {
        Rect view = ViewRect();
        // pos is already back inside the view here; subtracting the damped overshoot lets the
        // content hang partly past the edge.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    } else if (movementType == ScrollMovement::Unrestricted) {
        pos -= offset;
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    glm::vec2 d = data.scrollDelta;
    // A view that scrolls on one axis also takes the wheel's other axis when its own is zero.
    if (vertical && !horizontal) d = {0, d.y != 0 ? d.y : d.x};
    if (horizontal && !vertical) d = {d.x != 0 ? d.x : d.y, 0};
    // The wheel turned up shows what is above: the content moves down.
    glm::vec2 pos = c->anchoredPosition + glm::vec2(d.x, -d.y) * 30.0f * scrollSensitivity;
    if (movementType == ScrollMovement::Clamped) pos += Offset(pos - c->anchoredPosition);
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    glm::vec2 offset = Offset(glm::vec2(0));
    if (!_dragging && dt > 0 && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 pos = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (movementType == ScrollMovement::Elastic && offset[a] != 0) {
                float speed = velocity[a];
                pos[a] = SmoothDamp(pos[a], pos[a] + offset[a], speed, elasticity, dt);
                velocity[a] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // A power of dt makes the slowdown independent of the frame rate: 0.135 leaves 135
                // of 1000 units per second after one second.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[a]) < 1) velocity[a] = 0;
                pos[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) pos += Offset(pos - c->anchoredPosition);
        SetContentPosition(pos);
    }
    if (_dragging && inertia && dt > 0 && _hasPrevious) {
        glm::vec2 v = (c->anchoredPosition - _previous) / dt;
        // Blends in the drag's speed, 20% for a 0.02 second frame and all of it from 0.1 seconds,
        // so one jerky short frame doesn't set the glide.
        velocity = velocity + (v - velocity) * std::min(1.0f, dt * 10);
    }
    _previous = c->anchoredPosition;
    _hasPrevious = true;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    velocity = glm::vec2(0);
    // Otherwise a move made while disabled could be read as drag speed later.
    _hasPrevious = false;
}

}  // namespace engine
