// What the player does with pointer, fingers and keys, as the game reads it each
// frame. The window backend (or a test) queues raw events at any time; they are
// applied in the input phase at the start of the next frame, so one frame sees
// one consistent state. Positions are screen pixels with the origin at the
// bottom left. The mouse's left button is touch 0; fingers of a touch device
// get ids from 1. A press and release that arrive within one frame are seen as
// a press in that frame and a release in the next, so no tap is lost.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // Touches, ordered by finger id.
    static int touchCount();
    // The touch at that index; a default (ended) touch when the index is out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // The positions a touch passed through this frame, in the order the system
    // reported them (the press itself excluded); the last is its position. A
    // frame that takes a press and a quick stroke at once keeps where it began.
    static const std::vector<glm::vec2>& touchPath(int fingerId);

    static glm::vec2 mousePosition();
    static bool mousePresent();
    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel notches this frame (y up is away from the player).
    static glm::vec2 mouseScrollDelta();
    // The zoom gesture of this frame in pixels of pinch: positive when two fingers
    // spread apart or the wheel turns up (wheelPinchPixels per notch).
    static float pinchDelta();
    static float wheelPinchPixels();
    static void setWheelPinchPixels(float pixels);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // The back key (Escape) went down this frame and did not close text entry.
    static bool backKeyPressed();
    static void SwallowBackKey();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // Asks the system for text entry (the on-screen keyboard); the window backend follows it.
    static void setTextEntryWanted(bool on);
    static bool textEntryWanted();

    // Raw events, applied at the next input phase. Pointer 0 is the mouse's left
    // button; other pointers are touch-device fingers by the system's id.
    static void QueuePointerDown(int64_t pointer, glm::vec2 position);
    static void QueuePointerMove(int64_t pointer, glm::vec2 position);
    static void QueuePointerUp(int64_t pointer, glm::vec2 position);
    static void QueueMouseMove(glm::vec2 position);
    static void QueueMouseButton(int button, bool down, glm::vec2 position);
    static void QueueWheel(glm::vec2 notches);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(std::string utf8);
    // Ends every touch and releases every key (the window lost focus).
    static void QueueCancelAll();

    // The input phase: advances phases and applies the queued events.
    static void NewFrame();
    // Forgets all state and queued events.
    static void Reset();
};

}  // namespace engine
