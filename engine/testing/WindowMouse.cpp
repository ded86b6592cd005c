/*
 * Feeds mouse input through the SDL event queue instead of the harness's own input calls. Down,
 * Move and Up only push events; Frame pumps them into the engine and then steps the harness.
 */
#include "engine/testing/WindowMouse.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/SdlInputPump.h"
#include "engine/testing/Harness.h"

namespace engine::testing {
namespace {

void PushButton(bool down, glm::vec2 screen) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = int(screen.x);
    // SDL counts y from the top, screen positions from the bottom: at height 600, y 100 becomes
    // 500.
    e.button.y = Application::screenHeight() - int(screen.y);
    SDL_PushEvent(&e);
}

}  // namespace

WindowMouse::WindowMouse(Harness& h) : h_(h) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // Drops events left over from earlier, which the first Frame would otherwise deliver.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

WindowMouse::~WindowMouse() {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void WindowMouse::Down(glm::vec2 screen) {
    last_ = screen;
    PushButton(true, screen);
}

void WindowMouse::Move(glm::vec2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    // Motion is reported with the left button held, as in a drag.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = int(screen.x);
    e.motion.y = Application::screenHeight() - int(screen.y);
    e.motion.xrel = int(screen.x) - int(last_.x);
    // Flipped like y itself: moving up from 100 to 130 gives -30.
    e.motion.yrel = int(last_.y) - int(screen.y);
    last_ = screen;
    SDL_PushEvent(&e);
}

void WindowMouse::Up(glm::vec2 screen) {
    last_ = screen;
    PushButton(false, screen);
}

void WindowMouse::Frame() {
    SdlInputPump::Pump(Application::screenWidth(), Application::screenHeight());
    h_.Step();
}

void WindowMouse::Stroke(glm::vec2 from, glm::vec2 to, int motions, int perFrame) {
    motions = std::max(1, motions);
    perFrame = std::max(1, perFrame);
    Down(from);
    for (int i = 1; i <= motions; ++i) {
        Move(from + (to - from) * (float(i) / float(motions)));
        // With 10 motions and 4 per frame, frames run after motions 4 and 8; the last two arrive
        // together with the release.
        if (i % perFrame == 0) Frame();
    }
    Up(to);
    Frame();
    Frame();
}

}  // namespace engine::testing
