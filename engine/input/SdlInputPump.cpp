/*
 * Drains SDL's event queue into the Input module's queues and hands back what concerns the window.
 * Positions are turned from SDL's top-left origin to a bottom-left one on the way, using the
 * latest window height known. Keys pass through MapKey first. FollowTextEntry works the other way
 * round: it brings SDL's text input in line with what Input wants.
 */
#include "engine/input/SdlInputPump.h"

#include <SDL.h>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

// Letters, digits and F1 to F12 are mapped by their distance from the first of the run, so those
// KeyCode runs must stay unbroken and in this order. SDLK_c lies 2 past SDLK_a, which gives A + 2
// = C.
KeyCode SdlInputPump::MapKey(int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        // The Android back button arrives as this key and acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_PLUS:
            return KeyCode::Plus;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        default:
            return KeyCode::None;
    }
}

SdlInputPump::Result SdlInputPump::Pump(int w, int h) {
    Result r;
    r.width = w;
    r.height = h;
    // Captures r by reference, so a resize read earlier in the same pump already counts for later
    // events. With a height of 600, y = 10 from the top becomes 590 from the bottom.
    auto flip = [&](float x, float y) { return glm::vec2(x, float(r.height) - y); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                r.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    r.resized = true;
                    r.width = e.window.data1;
                    r.height = e.window.data2;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Once the focus is gone, the releases of keys and buttons still held may go
                    // to another window, so they are cancelled here rather than waited for.
                    Input::QueueCancelAll();
                    r.focus = -1;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    r.focus = 1;
                }
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches. They are dropped here and below,
                // since the finger events already report the same touch.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::QueueMouseMove(flip(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // Left, right and middle become 0, 1 and 2; other buttons get -1 and are not
                // queued.
                int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                        : e.button.button == SDL_BUTTON_RIGHT  ? 1
                        : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                               : -1;
                if (b >= 0)
                    Input::QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                            flip(float(e.button.x), float(e.button.y)));
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // SDL negates the wheel values when the system scrolls in the flipped direction;
                // the sign undoes that.
                float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::QueueWheel(glm::vec2(float(e.wheel.x), float(e.wheel.y)) * sign);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger ids are shifted so that none can be taken for the mouse's pointer 0.
                int64_t pointer = int64_t(e.tfinger.fingerId) + 1;
                // Finger id -1 would land on 0, the mouse's pointer, so it moves to the far end of
                // the range.
                if (pointer == 0) pointer = INT64_MIN;
                // SDL gives finger positions as fractions of the window: y = 0.25 in a height of
                // 800 is 200 from the top, so 600 after the flip.
                glm::vec2 p = flip(e.tfinger.x * float(r.width), e.tfinger.y * float(r.height));
                if (e.type == SDL_FINGERDOWN)
                    Input::QueuePointerDown(pointer, p);
                else if (e.type == SDL_FINGERMOTION)
                    Input::QueuePointerMove(pointer, p);
                else
                    Input::QueuePointerUp(pointer, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key makes SDL send repeated key-down events; only the first is passed on.
                if (e.key.repeat) break;
                Input::QueueKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            default:
                break;
        }
    }
    return r;
}

void SdlInputPump::FollowTextEntry() {
    // Asks SDL for the actual state, so that start and stop are called only when it differs from
    // what is wanted.
    bool on = SDL_IsTextInputActive() == SDL_TRUE;
    if (Input::textEntryWanted() && !on) SDL_StartTextInput();
    if (!Input::textEntryWanted() && on) SDL_StopTextInput();
}

}  // namespace engine
