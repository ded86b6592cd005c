/*
 * Recognises a back swipe from the raw touches of each frame. DoOnEnable turns physical sizes into
 * pixels, then OnUpdate arms the gesture when a touch begins in the left strip, Track shows or
 * hides the icon during the move, and Judge decides on release. _touchLeftSide carries the armed
 * state between them.
 */
#include "framework/ui/BackSwipeDetector.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(BackSwipeDetector) {
    type.BaseType<UpdatableBehaviour>();
}

void BackSwipeDetector::ShowIcon(bool show) {
    if (_oEventIcon && _oEventIcon->activeSelf() != show) _oEventIcon->SetActive(show);
}

void BackSwipeDetector::DoOnEnable() {
    _iconMode = bool(_oEventIcon);
    float width = float(engine::Application::screenWidth());
    // Half of the width outside the safe area is added to the strip, which takes the margins as
    // equal on both sides.
    float inset = (width - engine::Application::safeArea().width) * 0.5f;
    float dpi = engine::Application::dpi();
    if (dpi > 0) {
        // At 400 dpi with the default factors the strip is 100 pixels plus the inset and the swipe
        // threshold is 40 pixels. Without a known dpi a tenth of the screen width and 20 pixels
        // are used.
        _leftSide = dpi * _threshSide + inset;
        _SWIPE_THRESHOLD = dpi * _threshDPI;
    } else {
        _leftSide = width * 0.1f + inset;
        _SWIPE_THRESHOLD = 20;
    }
    ShowIcon(false);
    _touchLeftSide = false;
}

void BackSwipeDetector::OnUpdate(float, float, float, float) {
    if (!_EnableBackDetector) return;
    // Cleared before the touches are read, so a completed swipe is visible only until the next
    // update.
    _BackEvent = false;
    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (_iconMode) ShowIcon(false);
                // _fingerUpPos holds the start of the gesture and _fingerDownPos its end, and
                // Judge and Track measure from the former.
                _fingerUpPos = _fingerDownPos = touch.position;
                if (touch.position.x < _leftSide) _touchLeftSide = true;
                break;
            case engine::TouchPhase::Moved:
                if (_touchLeftSide && _iconMode) Track(touch.position);
                break;
            case engine::TouchPhase::Ended:
                _fingerDownPos = touch.position;
                Judge();
                break;
            default:
                break;
        }
    }
}

void BackSwipeDetector::Judge() {
    if (!_touchLeftSide) return;
    _touchLeftSide = false;
    float dx = _fingerDownPos.x - _fingerUpPos.x;
    float dy = _fingerDownPos.y - _fingerUpPos.y;
    // The move must be longer than the threshold and more horizontal than vertical. With a
    // threshold of 40, a move of (50, 30) passes and (50, 60) does not.
    if (std::abs(dx) > _SWIPE_THRESHOLD && std::abs(dx) > std::abs(dy)) {
        _fingerUpPos = _fingerDownPos;
        if (dx > 0) {
            _BackEvent = true;
            if (_iconMode)
                CallLater(
                    0.1f, [this] { ShowIcon(false); }, true);
            // Returns before the final hide so that the icon stays up until the delayed call
            // removes it.
            return;
        }
    }
    if (_iconMode) ShowIcon(false);
}

void BackSwipeDetector::Track(glm::vec2 current) {
    float t = _SWIPE_THRESHOLD;
    float dy = std::abs(current.y - _fingerUpPos.y);
    float dx = current.x - _fingerUpPos.x;
    // Gives up on a mostly vertical drag. With a threshold of 40, that is over 160 pixels of
    // height when the sideways move is smaller, or over 400 in any case. The release is then
    // ignored.
    if ((dy > 4 * t && std::abs(dx) < dy) || dy > 10 * t) {
        _touchLeftSide = false;
        ShowIcon(false);
    } else if (dx > 0 && dx > t && dy < dx) {
        ShowIcon(true);
    } else {
        ShowIcon(false);
    }
}

}  // namespace QXPackage
