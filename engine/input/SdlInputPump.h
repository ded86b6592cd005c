// Turns the window's SDL events into the input module's raw events: the mouse
// (left button as touch 0), touch-device fingers, the wheel, keys and typed text.
// Window events that the host must act on (quit, resize, focus) are returned.
#pragma once

#include <cstdint>

#include "engine/input/KeyCode.h"

namespace engine {

class SdlInputPump {
public:
    struct Result {
        bool quit = false;
        bool resized = false;
        int width = 0, height = 0;
        // The window gained (1) or lost (-1) the keyboard focus; 0 when neither.
        int focus = 0;
    };
    // Reads every pending event; the window size flips y to the bottom-left origin.
    static Result Pump(int windowWidth, int windowHeight);
    // Starts or stops the system's text input as text entry is wanted.
    static void FollowTextEntry();
    static KeyCode MapKey(int32_t sdlKeycode);
};

}  // namespace engine
