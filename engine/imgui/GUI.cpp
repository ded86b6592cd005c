/*
 * Runs an immediate-mode GUI and paints it. In the Layout phase RunPass() picks at most one press
 * and calls OnGUI() on the active behaviours, whose controls record draw calls and may take that
 * press. When all have run, the calls are copied to the finished list, which the renderer overlay
 * paints and drawCalls() returns. The pass state and skin are shared statics, so controls depend
 * on the order in which they are called.
 */
#include "engine/imgui/GUI.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/ComponentScan.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/imgui/GUILayout.h"
#include "engine/imgui/GuiBehaviour.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"

namespace engine {

Color GUI::color = Color::White();
Color GUI::contentColor = Color::White();
Color GUI::backgroundColor = Color::White();
int GUI::keyboardControl = 0;

namespace {

struct PassState {
    std::vector<GuiDrawCall> calls;     // the pass being run
    std::vector<GuiDrawCall> finished;  // the last whole pass
    std::vector<glm::vec2> injected;
    std::optional<glm::vec2> press;  // the press of the running pass, until a control takes it
    bool inPass = false;
};

// A function-local static is built on first use, so other static initialisers can call this
// without depending on initialisation order. SkinStorage() works the same way.
PassState& State() {
    static PassState s;
    return s;
}

GUISkin& SkinStorage() {
    static GUISkin s;
    return s;
}

// Clamps to 0..1 and rounds to the nearest step: 0.5 gives 127.5 + 0.5, which is 128.
uint8_t Byte(float f) {
    return uint8_t(f <= 0 ? 0 : f >= 1 ? 255 : int(f * 255.0f + 0.5f));
}

DeviceVertex Vertex(float x, float y, float u, float v, const Color& c) {
    DeviceVertex d;
    d.x = x;
    d.y = y;
    d.u = u;
    d.v = v;
    d.r = Byte(c.r);
    d.g = Byte(c.g);
    d.b = Byte(c.b);
    d.a = Byte(c.a);
    return d;
}

// Corners run bottom-left, top-left, top-right, bottom-right, with y growing downwards and v = 0
// at the top. Paint() passes a null texture for plain fills.
void Quad(DrawList& out, const DeviceTexture* tex, float x, float y, float w, float h, const Color& c) {
    DeviceVertex q[4] = {Vertex(x, y + h, 0, 1, c), Vertex(x, y, 0, 0, c), Vertex(x + w, y, 1, 0, c),
                         Vertex(x + w, y + h, 1, 1, c)};
    out.AddQuad(tex, q);
}

struct TextTexture {
    std::shared_ptr<DeviceTexture> tex;
    int deviceId = 0;
};

// Caches one texture per text and size. The cache owns the texture, so the returned pointer should
// be used at once and not stored. Null means there is nothing to draw, and such an entry is tried
// again on the next call.
const DeviceTexture* TextOf(RenderDevice& device, const std::string& text, int size) {
    static std::map<std::pair<std::string, int>, TextTexture> cache;
    auto& entry = cache[{text, size}];
    // A texture belongs to the device that made it, so a changed device id forces a rebuild.
    if (entry.tex && entry.deviceId == device.id()) return entry.tex.get();
    entry = {};
    TTF_Font* font = FontLibrary::Get(0, size, false);
    if (!font || text.empty()) return nullptr;
    // Rendered in white so that the vertex colour alone decides the final text colour.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return nullptr;
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the
    // texture data is tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + size_t(y) * size_t(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    entry.tex = device.CreateTexture(rgba->w, rgba->h, pixels.data());
    entry.deviceId = device.id();
    SDL_FreeSurface(rgba);
    return entry.tex.get();
}

// Paints the last pass: a panel for boxes and buttons, the text centred in
// buttons and at the top of boxes.
void Paint(DrawList& out) {
    const int fontSize = SkinStorage().fontSize;
    for (const GuiDrawCall& c : State().finished) {
        const Rect& r = c.rect;
        if (c.kind != GuiDrawCall::Kind::Label) {
            Color bg = c.backgroundColor;
            Color panel = c.kind == GuiDrawCall::Kind::Button ? Color{0.35f, 0.35f, 0.38f, 0.95f}
                                                              : Color{0.1f, 0.1f, 0.12f, 0.8f};
            Quad(out, nullptr, r.x, r.y, r.width, r.height, panel * bg);
            // The border keeps full opacity whatever the background's alpha is, and is drawn after
            // the panel so that it lies on top.
            Color edge{0.75f * bg.r, 0.75f * bg.g, 0.75f * bg.b, 1};
            Quad(out, nullptr, r.x, r.y, r.width, 1, edge);
            Quad(out, nullptr, r.x, r.y + r.height - 1, r.width, 1, edge);
            Quad(out, nullptr, r.x, r.y, 1, r.height, edge);
            Quad(out, nullptr, r.x + r.width - 1, r.y, 1, r.height, edge);
        }
        if (c.text.empty()) continue;
        const DeviceTexture* tex = TextOf(out.device(), c.text, fontSize);
        if (!tex) continue;
        float w = float(tex->width), h = float(tex->height);
        // Labels keep this small inset. Buttons replace both coordinates and boxes only x: text 40
        // wide in a button at x 10 with width 100 starts at 10 + 30 = 40.
        float x = r.x + 4, y = r.y + 2;
        if (c.kind == GuiDrawCall::Kind::Button) {
            x = r.x + (r.width - w) / 2;
            y = r.y + (r.height - h) / 2;
        } else if (c.kind == GuiDrawCall::Kind::Box) {
            x = r.x + (r.width - w) / 2;
        }
        // Centring can give half pixels; rounding keeps the glyph texture aligned to the pixel
        // grid and so sharp.
        Quad(out, tex, std::round(x), std::round(y), w, h, c.contentColor);
    }
}

// These constants exist for their initialisers, which register the pass and the overlay at program
// start.
[[maybe_unused]] const bool g_guiPass =
    Runtime::AddStandingHook(FramePhase::Layout, -10, [] { GUI::RunPass(); });
[[maybe_unused]] const int g_guiOverlay = Renderer::AddOverlay(200, [](DrawList& out) { Paint(out); });

}  // namespace

GUISkin& GUI::skin() {
    return SkinStorage();
}

void GUI::Record(GuiDrawCall::Kind kind, const Rect& r, const GUIContent& content, const GUIStyle& style) {
    GuiDrawCall c;
    c.kind = kind;
    c.rect = r;
    c.text = content.text;
    c.tooltip = content.tooltip;
    c.hasImage = content.image != nullptr;
    c.style = style.name;
    // Colours are resolved when the control is recorded, so changing GUI::color later in a pass
    // affects only the controls that follow.
    c.contentColor = contentColor * color;
    c.backgroundColor = backgroundColor * color;
    State().calls.push_back(std::move(c));
}

// A press is used up by the first control that asks for it and contains it. Where two buttons
// overlap, the one called first gets the press, and the other sees none.
bool GUI::TakePress(const Rect& r) {
    auto& press = State().press;
    if (!press || !r.Contains(*press)) return false;
    press.reset();
    return true;
}

void GUI::Box(const Rect& position, const std::string& text) {
    Box(position, GUIContent(text), skin().box);
}

void GUI::Box(const Rect& position, const GUIContent& content, const GUIStyle& style) {
    Record(GuiDrawCall::Kind::Box, position, content, style);
}

bool GUI::Button(const Rect& position, const std::string& text) {
    return Button(position, GUIContent(text), skin().button);
}

// The button is recorded whether or not it is pressed, and returns true only in the pass whose
// press it takes.
bool GUI::Button(const Rect& position, const GUIContent& content, const GUIStyle& style) {
    Record(GuiDrawCall::Kind::Button, position, content, style);
    return TakePress(position);
}

void GUI::Label(const Rect& position, const std::string& text) {
    Record(GuiDrawCall::Kind::Label, position, GUIContent(text), skin().label);
}

void GUI::FocusControl(const std::string& name) {
    if (name.empty()) keyboardControl = 0;
}

void GUI::RunPass() {
    PassState& s = State();
    s.calls.clear();
    // A press that no control took in the last pass is dropped here, not carried over.
    s.press.reset();
    // Injected presses are used one per pass in the order given, and the mouse is not read in such
    // a pass. Two injected presses therefore need two passes.
    if (!s.injected.empty()) {
        s.press = s.injected.front();
        s.injected.erase(s.injected.begin());
    } else if (Input::GetMouseButtonDown(0)) {
        glm::vec2 m = Input::mousePosition();
        // Mouse y is flipped to match control rectangles, which count from the top: with a screen
        // height of 720, y 700 becomes 20.
        s.press = glm::vec2(m.x, float(Application::screenHeight()) - m.y);
    }
    GUILayout::BeginPass();
    s.inPass = true;
    // The instance count spares the component scan when no GUI behaviour exists.
    if (GuiBehaviour::instances() > 0)
        for (auto* g : ComponentScan::Find<GuiBehaviour>())
            if (g->isActiveAndEnabled()) g->OnGUI();
    s.inPass = false;
    // Replaced only after every OnGUI() has run, so painting and drawCalls() do not see a
    // half-built pass.
    s.finished = s.calls;
}

const std::vector<GuiDrawCall>& GUI::drawCalls() {
    return State().finished;
}

void GUI::InjectPress(glm::vec2 point) {
    State().injected.push_back(point);
}

// Also discards injected presses still waiting and the finished list, so nothing is painted until
// another pass has run. The text texture cache is kept.
void GUI::Reset() {
    color = contentColor = backgroundColor = Color::White();
    keyboardControl = 0;
    SkinStorage() = GUISkin();
    State() = PassState();
}

}  // namespace engine
