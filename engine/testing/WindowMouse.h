// The mouse as a desktop window reports it, for tests: SDL button and motion
// events (origin at the window's top left), several motions per frame as a
// quick hand makes them, read each frame by the same pump the game's window
// loop uses. Positions given here are screen pixels from the bottom left, like
// the rest of the input module.
#pragma once

#include <glm/glm.hpp>

namespace engine::testing {

class Harness;

class WindowMouse {
public:
    explicit WindowMouse(Harness& h);
    ~WindowMouse();
    WindowMouse(const WindowMouse&) = delete;
    WindowMouse& operator=(const WindowMouse&) = delete;

    void Down(glm::vec2 screen);
    void Move(glm::vec2 screen);
    void Up(glm::vec2 screen);
    // Reads the pending window events into the input module and steps one frame.
    void Frame();
    // Presses at from, moves to to in the given number of even motions, perFrame
    // of them between two frames (the press shares the first frame), and lets go.
    void Stroke(glm::vec2 from, glm::vec2 to, int motions, int perFrame);

private:
    Harness& h_;
    glm::vec2 last_{0};
};

}  // namespace engine::testing
