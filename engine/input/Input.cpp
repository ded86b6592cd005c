/*
 * Turns raw events queued at any time into one input state that stays the same for a whole frame.
 * The Queue methods only append; NewFrame, run by the input phase, clears what lasted one frame,
 * passes the waiting events through Apply and then works out the pinch. The getters read the
 * single State that all of this shares. An event that Apply refuses is kept for the next frame,
 * which is how a quick tap shows both its press and its release.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/input/InputAction.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace engine {
namespace {

struct RawEvent {
    enum Kind { Down, Move, Up, MouseMove, MouseButton, Wheel, Key, Text, CancelAll } kind = Down;
    int64_t pointer = 0;
    glm::vec2 pos{0};
    int button = 0;
    bool down = false;
    KeyCode key = KeyCode::None;
    std::string text;
};

struct State {
    // Events in deferred were refused or held back last frame and go ahead of those in queue.
    std::vector<RawEvent> queue, deferred;
    std::vector<Touch> touches;
    std::map<int64_t, int> fingerOf;              // pointer -> finger id
    std::map<int, std::vector<glm::vec2>> paths;  // finger id -> positions reached this frame
    glm::vec2 mouse{0};
    bool mousePresent = false;
    bool buttons[3] = {}, buttonsDown[3] = {}, buttonsUp[3] = {};
    std::bitset<kKeyCodeCount> keys, keysDown, keysUp;
    glm::vec2 wheel{0};
    float pinch = 0;
    float wheelPinchPixels = 40;
    std::string text;
    bool textEntry = false;
    bool backSwallowed = false;
};

State& S() {
    static State s;
    return s;
}

// The result points into the touches vector, so it must not be used after a touch is added, sorted
// or erased.
Touch* FindTouch(int64_t pointer) {
    auto it = S().fingerOf.find(pointer);
    if (it == S().fingerOf.end()) return nullptr;
    for (auto& t : S().touches)
        if (t.fingerId == it->second) return &t;
    return nullptr;
}

// Pointer 0 has finger 0 to itself; others get the lowest free id from 1, so with 0, 1 and 3 in
// use the next is 2. An ended touch holds its id until the next NewFrame removes it.
int FreeFingerId(int64_t pointer) {
    if (pointer == 0) return 0;
    std::set<int> used;
    for (auto& t : S().touches) used.insert(t.fingerId);
    int id = 1;
    while (used.count(id)) ++id;
    return id;
}

void SetButton(int b, bool down) {
    auto& s = S();
    if (b < 0 || b > 2) return;
    // The down and up flags are set only on a real change, so a repeated press or release does not
    // report a second one.
    if (down && !s.buttons[b]) s.buttonsDown[b] = true;
    if (!down && s.buttons[b]) s.buttonsUp[b] = true;
    s.buttons[b] = down;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const RawEvent& e) {
    auto& s = S();
    switch (e.kind) {
        case RawEvent::Down: {
            if (e.pointer == 0) {
                s.mouse = e.pos;
                s.mousePresent = true;
                SetButton(0, true);
            }
            if (Touch* t = FindTouch(e.pointer)) {
                t->deltaPosition += e.pos - t->position;
                t->position = e.pos;
                s.paths[t->fingerId].push_back(e.pos);
                return true;
            }
            Touch t;
            t.fingerId = FreeFingerId(e.pointer);
            t.position = t.startPosition = e.pos;
            t.phase = TouchPhase::Began;
            s.fingerOf[e.pointer] = t.fingerId;
            s.touches.push_back(t);
            // Finger order is what callers of touches() are promised, and it decides which two
            // fingers the pinch measures.
            std::sort(s.touches.begin(), s.touches.end(),
                      [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
            return true;
        }
        case RawEvent::Move:
        case RawEvent::MouseMove: {
            if (e.kind == RawEvent::MouseMove || e.pointer == 0) {
                s.mouse = e.pos;
                s.mousePresent = true;
            }
            int64_t pointer = e.kind == RawEvent::MouseMove ? 0 : e.pointer;
            if (Touch* t = FindTouch(pointer)) {
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
                // Deltas add up over the frame: moves from 10 to 14 and then to 11 give 4 - 3 = 1,
                // the net movement since the frame began.
                t->deltaPosition += e.pos - t->position;
                t->position = e.pos;
                s.paths[t->fingerId].push_back(e.pos);
                // A touch that moves in the frame of its press stays Began, or readers would miss
                // the press.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            }
            return true;
        }
        case RawEvent::Up: {
            Touch* t = FindTouch(e.pointer);
            // The release waits while the touch is still in its first frame. This test comes
            // before SetButton, so that the mouse button's release is put off together with the
            // touch.
            if (t && t->phase == TouchPhase::Began) return false;
            if (e.pointer == 0) {
                s.mouse = e.pos;
                SetButton(0, false);
            }
            if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                t->deltaPosition += e.pos - t->position;
                t->position = e.pos;
                s.paths[t->fingerId].push_back(e.pos);
                t->phase = TouchPhase::Ended;
            }
            return true;
        }
        case RawEvent::MouseButton:
            if (e.button == 0) {
                // The left button is replayed as pointer 0, so it drives touch 0 as well as the
                // button flags. Returning the inner result lets its release be deferred too.
                RawEvent p = e;
                p.kind = e.down ? RawEvent::Down : RawEvent::Up;
                p.pointer = 0;
                return Apply(p);
            }
            s.mouse = e.pos;
            SetButton(e.button, e.down);
            return true;
        case RawEvent::Wheel:
            s.wheel += e.pos;
            return true;
        case RawEvent::Key: {
            size_t k = size_t(e.key);
            if (k >= size_t(kKeyCodeCount) || e.key == KeyCode::None) return true;
            // Key repeat sends further downs while the key is held; only the first one counts as
            // going down.
            if (e.down && !s.keys[k]) s.keysDown[k] = true;
            if (!e.down && s.keys[k]) s.keysUp[k] = true;
            s.keys[k] = e.down;
            return true;
        }
        case RawEvent::Text:
            s.text += e.text;
            return true;
        case RawEvent::CancelAll:
            // Canceled touches stay readable for this frame and are removed by the next NewFrame.
            // Buttons and keys that were held report a normal release.
            for (auto& t : s.touches) t.phase = TouchPhase::Canceled;
            for (int b = 0; b < 3; ++b) SetButton(b, false);
            for (size_t k = 0; k < size_t(kKeyCodeCount); ++k)
                if (s.keys[k]) {
                    s.keys[k] = false;
                    s.keysUp[k] = true;
                }
            return true;
    }
    return true;
}

void Queue(RawEvent e) {
    S().queue.push_back(std::move(e));
}

RawEvent Make(RawEvent::Kind kind, int64_t pointer = 0, glm::vec2 pos = glm::vec2(0)) {
    RawEvent e;
    e.kind = kind;
    e.pointer = pointer;
    e.pos = pos;
    return e;
}

// The initialiser exists for its side effect: it registers NewFrame with the input phase before
// anything here is called by hand.
[[maybe_unused]] const bool g_inputHook =
    Runtime::AddStandingHook(FramePhase::Input, 0, [] { Input::NewFrame(); });

}  // namespace

int Input::touchCount() {
    return int(S().touches.size());
}
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Touch t;
        t.phase = TouchPhase::Ended;
        return t;
    }
    return S().touches[size_t(index)];
}
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
const std::vector<glm::vec2>& Input::touchPath(int fingerId) {
    // The shared empty list lets a reference be returned for a finger that has no path. A path
    // found in the map is valid only until the next NewFrame or Reset clears it.
    static const std::vector<glm::vec2> none;
    auto it = S().paths.find(fingerId);
    return it == S().paths.end() ? none : it->second;
}
glm::vec2 Input::mousePosition() {
    return S().mouse;
}
bool Input::mousePresent() {
    return S().mousePresent;
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && S().buttons[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && S().buttonsDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && S().buttonsUp[b];
}
glm::vec2 Input::mouseScrollDelta() {
    return S().wheel;
}
float Input::pinchDelta() {
    return S().pinch;
}
float Input::wheelPinchPixels() {
    return S().wheelPinchPixels;
}
void Input::setWheelPinchPixels(float pixels) {
    S().wheelPinchPixels = pixels;
}

bool Input::GetKey(KeyCode key) {
    return size_t(key) < size_t(kKeyCodeCount) && S().keys[size_t(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return size_t(key) < size_t(kKeyCodeCount) && S().keysDown[size_t(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return size_t(key) < size_t(kKeyCodeCount) && S().keysUp[size_t(key)];
}
bool Input::anyKeyDown() {
    return S().keysDown.any() || S().buttonsDown[0] || S().buttonsDown[1] || S().buttonsDown[2];
}
bool Input::backKeyPressed() {
    return GetKeyDown(KeyCode::Escape) && !S().backSwallowed;
}
void Input::SwallowBackKey() {
    // This hides the key from backKeyPressed for the rest of the frame; GetKeyDown still reports
    // Escape.
    S().backSwallowed = true;
}
const std::string& Input::inputString() {
    return S().text;
}
void Input::setTextEntryWanted(bool on) {
    S().textEntry = on;
}
bool Input::textEntryWanted() {
    return S().textEntry;
}

void Input::QueuePointerDown(int64_t pointer, glm::vec2 p) {
    Queue(Make(RawEvent::Down, pointer, p));
}
void Input::QueuePointerMove(int64_t pointer, glm::vec2 p) {
    Queue(Make(RawEvent::Move, pointer, p));
}
void Input::QueuePointerUp(int64_t pointer, glm::vec2 p) {
    Queue(Make(RawEvent::Up, pointer, p));
}
void Input::QueueMouseMove(glm::vec2 p) {
    Queue(Make(RawEvent::MouseMove, 0, p));
}
void Input::QueueMouseButton(int button, bool down, glm::vec2 p) {
    RawEvent e = Make(RawEvent::MouseButton, 0, p);
    e.button = button;
    e.down = down;
    Queue(e);
}
void Input::QueueWheel(glm::vec2 notches) {
    Queue(Make(RawEvent::Wheel, 0, notches));
}
void Input::QueueKey(KeyCode key, bool down) {
    RawEvent e = Make(RawEvent::Key);
    e.key = key;
    e.down = down;
    Queue(e);
}
void Input::QueueText(std::string utf8) {
    RawEvent e = Make(RawEvent::Text);
    e.text = std::move(utf8);
    Queue(e);
}
void Input::QueueCancelAll() {
    Queue(Make(RawEvent::CancelAll));
}

void Input::NewFrame() {
    auto& s = S();
    // Finished touches go first, having been visible for the frame in which they ended.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // A pointer whose touch is gone loses its finger id, so its next press starts a new touch.
    for (auto it = s.fingerOf.begin(); it != s.fingerOf.end();) {
        bool alive = std::any_of(s.touches.begin(), s.touches.end(),
                                 [&](const Touch& t) { return t.fingerId == it->second; });
        it = alive ? std::next(it) : s.fingerOf.erase(it);
    }
    // Began becomes Stationary here, before events are applied, which is what allows a deferred
    // release through.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0);
    }
    s.paths.clear();
    // Only the changes are cleared; the held state of buttons and keys carries over from frame to
    // frame.
    for (int b = 0; b < 3; ++b) s.buttonsDown[b] = s.buttonsUp[b] = false;
    s.keysDown.reset();
    s.keysUp.reset();
    s.wheel = glm::vec2(0);
    s.pinch = 0;
    s.text.clear();
    s.backSwallowed = false;

    // The deferred events are older than the queued ones and must stay ahead of them to keep each
    // pointer's order.
    std::vector<RawEvent> events = std::move(s.deferred);
    s.deferred.clear();
    for (auto& e : s.queue) events.push_back(std::move(e));
    s.queue.clear();
    // Once an event of a pointer waits, the later ones of that pointer wait too.
    std::set<int64_t> waiting;
    // If pointer 5 queues Down, Move, Up, Move in one frame, the first two are applied, Up is
    // refused and the last Move is held behind it. Other pointers, keys, text and the wheel carry
    // on.
    for (auto& e : events) {
        bool pointerEvent = e.kind == RawEvent::Down || e.kind == RawEvent::Move || e.kind == RawEvent::Up ||
                            (e.kind == RawEvent::MouseButton && e.button == 0);
        int64_t pointer = e.kind == RawEvent::MouseButton ? 0 : e.pointer;
        if (pointerEvent && waiting.count(pointer)) {
            s.deferred.push_back(e);
            continue;
        }
        if (!Apply(e)) {
            waiting.insert(pointer);
            s.deferred.push_back(e);
        }
    }

    if (s.touches.size() >= 2) {
        const Touch &a = s.touches[0], &b = s.touches[1];
        // A finger that has just landed is left out, so that placing the second finger does not
        // itself count as a pinch.
        if (a.phase != TouchPhase::Began && b.phase != TouchPhase::Began) {
            float now = glm::length(a.position - b.position);
            // Taking off the deltas gives last frame's positions. Fingers going from x 100 and 200
            // to 90 and 220 were 100 apart and are now 130, a pinch of 30.
            float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
            s.pinch += now - before;
        }
    }
    // The wheel adds to the fingers' pinch: at the default 40 pixels, 2 notches up give 80.
    s.pinch += s.wheel.y * s.wheelPinchPixels;

    TouchScreenKeyboard::UpdateActive();
    // Actions read GetKeyDown and call their listeners at once, so this has to follow the applying
    // of events.
    InputAction::UpdateEnabled();
}

void Input::Reset() {
    // A fresh State also drops queued and deferred events, reports no releases for held keys, and
    // puts the pixels per notch back to 40.
    S() = State{};
    TouchScreenKeyboard::CloseActive();
}

}  // namespace engine
