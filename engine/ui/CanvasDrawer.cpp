/*
 * Draws the collected canvas elements into a DrawList as an overlay pass. Each element sets its
 * clip and then goes, by the type of its graphic, to the image, raw image, label or model view
 * path. Rectangles come with y counted up from the bottom of the screen while the device counts
 * down from the top, so the helpers flip y with the screen height. Laying out and rasterising text
 * is costly, so labels are cached by instance id, and Draw ends by dropping those that have gone
 * undrawn for a while.
 */
#include "engine/ui/CanvasDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shading.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/CanvasElements.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModelView.h"
#include "engine/ui/UIShiny.h"
#include "engine/ui/UiStencil.h"

namespace engine {
namespace {

// Clamped first, since 1.2 would give 306 and wrap to 50 in eight bits. Adding 0.5 rounds to the
// nearest step, so 0.5 becomes 128.
uint8_t Byte(float f) {
    return uint8_t(f <= 0 ? 0 : f >= 1 ? 255 : int(f * 255.0f + 0.5f));
}

// The cached result for one text. key and deviceId tell whether layout and textures still hold;
// runs has one entry for each of layout.runs, in the same order, null where no texture could be
// made.
struct Label {
    std::string key;
    int deviceId = 0;
    TextLayoutResult layout;
    std::vector<std::shared_ptr<DeviceTexture>> runs;
    int lastFrame = 0;
};

std::map<int, Label>& Labels() {
    static std::map<int, Label> labels;
    return labels;
}

// Rounds outwards so that partly covered pixels stay inside the clip. On a screen 100 high, a clip
// at y 10.5 with height 20 gets its top at floor(69.5) = 69 and its bottom at ceil(89.5) = 90, so
// 21 rows.
std::optional<DeviceRect> ToDevice(const std::optional<Rect>& clip, int screenHeight) {
    if (!clip) return std::nullopt;
    int x0 = int(std::floor(clip->x)), x1 = int(std::ceil(clip->x + clip->width));
    int top = int(std::floor(float(screenHeight) - (clip->y + clip->height)));
    int bottom = int(std::ceil(float(screenHeight) - clip->y));
    return DeviceRect{x0, top, x1 - x0, bottom - top};
}

// Rasterises in white because the colour comes from the vertices at draw time. Returns null for a
// missing font, an empty run or a failed SDL call, and DrawLabel then skips the run.
std::shared_ptr<DeviceTexture> RenderRun(RenderDevice& device, const TextRun& run) {
    TTF_Font* font = FontLibrary::Get(run.font, run.pixelSize, run.bold);
    if (!font || run.text.empty()) return nullptr;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return nullptr;
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // A surface row may be padded, making pitch larger than w * 4, so the rows are copied one by
    // one into a tightly packed buffer.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + size_t(y) * size_t(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto tex = device.CreateTexture(rgba->w, rgba->h, pixels.data());
    SDL_FreeSurface(rgba);
    return tex;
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

void DrawQuad(DrawList& out, const DeviceTexture* tex, float x, float y, float w, float h, const Color& c,
              float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    DeviceVertex q[4] = {Vertex(x, y + h, u0, v1, c), Vertex(x, y, u0, v0, c), Vertex(x + w, y, u1, v0, c),
                         Vertex(x + w, y + h, u1, v1, c)};
    out.AddQuad(tex, q);
}

void DrawLabel(DrawList& out, const Text& label, const Rect& rect, float scale, float alpha,
               int screenHeight) {
    if (label.text.empty()) return;
    RenderDevice& device = out.device();
    TextStyle style = TextLayout::StyleOf(label);
    style.fontSize = label.fontSize * scale;
    // The key gathers the inputs of layout and rasterising. The label's colour and alpha stay out
    // of it because they are applied on each draw, so a fade reuses the textures. A new style
    // field that affects layout has to be added here, or the old result would go on being drawn.
    std::string key = label.text;
    key += fmt::format("|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", style.fontSize, rect.width, rect.height,
                       int(style.alignment), style.richText, style.wordWrap, style.lineSpacing,
                       style.maxVisibleCharacters, static_cast<const void*>(style.spriteAsset.get()),
                       style.smallCaps);
    Label& cached = Labels()[label.instanceId()];
    // Stamped on a cache hit too, or the sweep at the end of Draw would drop a label still in use.
    cached.lastFrame = Time::frameCount();
    // Textures belong to the device that made them, so another device forces a rebuild even under
    // the same key.
    if (cached.key != key || cached.deviceId != device.id()) {
        cached.key = key;
        cached.deviceId = device.id();
        cached.layout = TextLayout::Layout(label.text, style, rect.width, rect.height);
        cached.runs.clear();
        for (auto& run : cached.layout.runs) cached.runs.push_back(RenderRun(device, run));
    }
    float left = rect.x, top = float(screenHeight) - (rect.y + rect.height);
    for (size_t i = 0; i < cached.layout.runs.size(); ++i) {
        const TextRun& run = cached.layout.runs[i];
        const DeviceTexture* tex = cached.runs[i].get();
        if (!tex) continue;
        // A run with its own colour still fades with the label: a tag alpha of 0.5 under a label
        // alpha of 0.5 gives 0.25, before the element's alpha.
        Color c = run.colorTagged ? Color{run.color.r, run.color.g, run.color.b, run.color.a * label.color.a}
                                  : label.color;
        c.a *= alpha;
        // Rounding the position and keeping the texture's own size puts texels on whole pixels,
        // which keeps the glyphs sharp.
        DrawQuad(out, tex, std::round(left + run.x), std::round(top + run.y), float(tex->width),
                 float(tex->height), c);
    }
    for (auto& box : cached.layout.sprites) {
        if (!box.sprite) continue;
        auto tex = TextureCache::Get(device, box.sprite->texture);
        if (!tex) continue;
        // z and w are the width and height in pixels. A rectangle 32 wide at x 64 in a texture 256
        // wide spans u from 0.25 to 0.375. The sprite takes the label's alpha but not its colour.
        glm::vec4 px = box.sprite->PixelRect();
        float tw = float(tex->width), th = float(tex->height);
        DrawQuad(out, tex.get(), left + box.x, top + box.y, box.width, box.height,
                 Color{1, 1, 1, label.color.a * alpha}, px.x / tw, px.y / th, (px.x + px.z) / tw,
                 (px.y + px.w) / th);
    }
}

void DrawImage(DrawList& out, const Image& image, const Material* material, const Rect& rect, float scale,
               float alpha, int screenHeight) {
    bool gray = material && Shading::KindOf(material->shader) == ShaderKind::UIGrayscale;
    Color c = image.color * image.transitionTint;
    if (material) c = c * material->color;
    // The flag also goes to the texture lookup below, but the tint has to lose its hue as well, or
    // it would colour a grey picture. Pure green becomes 0.587 in all three channels.
    if (gray) {
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c.r = c.g = c.b = l;
    }
    c.a *= alpha;
    if (c.a <= 0) return;
    // Stays null for an image without a sprite, whose geometry is still added.
    const DeviceTexture* tex = nullptr;
    if (image.sprite && image.sprite->texture)
        tex = TextureCache::Get(out.device(), image.sprite->texture, gray).get();
    // Reused between calls so that clearing keeps the capacity and drawing many images does not
    // allocate each time. They still hold the previous image's geometry until cleared.
    thread_local std::vector<DeviceVertex> vs;
    thread_local std::vector<int> is;
    vs.clear();
    is.clear();
    ImageGeometry::Build(image, rect, scale, screenHeight, c, vs, is);
    if (!is.empty()) out.Add(tex, vs.data(), int(vs.size()), is.data(), int(is.size()));
}

// The shine band of a sweeping image: brightest at its centre, fading to nothing
// at its edges, cut to the image's rectangle.
void DrawShine(DrawList& out, const UIShiny& shiny, const Rect& rect, float alpha, int screenHeight) {
    auto centre = shiny.BandCentre();
    if (!centre || shiny.width <= 0 || rect.width <= 0) return;
    // The band's centre and width are fractions of the rectangle: a width of 0.2 and a centre of
    // 0.5 on one 200 wide at x 0 give half = 20 and c = 100. At x = 110 the alpha is then half of
    // its peak.
    float half = shiny.width / 2 * rect.width, c = rect.x + *centre * rect.width;
    float r0 = rect.x, r1 = rect.x + rect.width, top = float(screenHeight) - (rect.y + rect.height);
    auto at = [&](float x) {
        Color k = shiny.color;
        k.a *= alpha * std::max(0.0f, 1 - std::abs(x - c) / half);
        return k;
    };
    // Split at the centre because vertex colours blend linearly: a single quad from edge to edge
    // would have zero alpha at both ends and show nothing. The halves are trimmed before at() is
    // called, so a cut edge gets the alpha that belongs to its new place.
    for (auto [a, b] : {std::pair{c - half, c}, std::pair{c, c + half}}) {
        a = std::max(a, r0);
        b = std::min(b, r1);
        if (b <= a) continue;
        DeviceVertex q[4] = {Vertex(a, top + rect.height, 0, 1, at(a)), Vertex(a, top, 0, 0, at(a)),
                             Vertex(b, top, 1, 0, at(b)), Vertex(b, top + rect.height, 1, 1, at(b))};
        out.AddQuad(nullptr, q);
    }
}

void DrawRaw(DrawList& out, const RawImage& raw, const Rect& rect, float alpha, int screenHeight) {
    Color c = raw.color;
    c.a *= alpha;
    if (c.a <= 0) return;
    auto tex = raw.texture ? TextureCache::Get(out.device(), raw.texture) : nullptr;
    float top = float(screenHeight) - (rect.y + rect.height);
    glm::vec4 uv = raw.uvRect;
    // uvRect counts v up from the bottom and the device counts it down from the top: y 0 with
    // height 0.25 becomes v 0.75 to 1, the lowest quarter.
    DrawQuad(out, tex.get(), rect.x, top, rect.width, rect.height, c, uv.x, 1 - (uv.y + uv.w), uv.x + uv.z,
             1 - uv.y);
}

// A cut-out image still draws when the masks above it leave no room inside.
bool DrawsAroundStencil(const CanvasElements::Element& e) {
    auto* image = dynamic_cast<Image*>(e.graphic);
    return image && UiStencil::DrawsOutside(image->GetMaterialForRendering().get());
}

// Registers the pass during static initialisation. The comma expression yields true so that the
// call can initialise a bool, which nothing reads.
[[maybe_unused]] const bool g_canvasPass =
    (Renderer::AddOverlay(100, [](DrawList& out) { CanvasDrawer::Draw(out); }), true);

}  // namespace

void CanvasDrawer::Draw(DrawList& out) {
    int screenHeight = out.device().height();
    for (auto& e : CanvasElements::Collect()) {
        if (e.alpha <= 0) continue;
        if (e.clip && (e.clip->width <= 0 || e.clip->height <= 0) && !DrawsAroundStencil(e)) continue;
        // Set for each element, even to nothing, because the clip of the one before would
        // otherwise still apply.
        out.SetClip(ToDevice(e.clip, screenHeight));
        auto* rt = e.graphic->GetComponent<RectTransform>();
        float scale = rt ? rt->canvasScale() : 1;
        if (auto* image = dynamic_cast<Image*>(e.graphic)) {
            std::shared_ptr<Material> material = image->GetMaterialForRendering();
            if (UiStencil::DrawsOutside(material.get())) {
                // A cut-out: drawn around the masks' stencil instead of inside it.
                for (const Rect& band :
                     UiStencil::Outside(e.clip, float(out.device().width()), float(screenHeight))) {
                    out.SetClip(ToDevice(band, screenHeight));
                    DrawImage(out, *image, material.get(), e.rect, scale, e.alpha, screenHeight);
                }
                // The clip is now that of the last band, so nothing more of this element is drawn,
                // its shine included.
                continue;
            }
            DrawImage(out, *image, material.get(), e.rect, scale, e.alpha, screenHeight);
            if (auto* shiny = image->GetComponent<UIShiny>())
                DrawShine(out, *shiny, e.rect, e.alpha, screenHeight);
        } else if (auto* raw = dynamic_cast<RawImage*>(e.graphic))
            DrawRaw(out, *raw, e.rect, e.alpha, screenHeight);
        else if (auto* text = dynamic_cast<Text*>(e.graphic))
            DrawLabel(out, *text, e.rect, scale, e.alpha, screenHeight);
        else if (auto* view = dynamic_cast<UIModelView*>(e.graphic); view && view->enabled())
            view->Draw(out, e.rect);
    }
    // Lifts the last element's clip so that it does not cut what is added to the list afterwards.
    out.SetClip(std::nullopt);
    int now = Time::frameCount();
    // Runs after the drawing, when labels drawn in this frame carry its number. One last drawn in
    // frame 10 survives frame 12 and goes in frame 13, releasing its textures.
    std::erase_if(Labels(), [now](const auto& kv) { return now - kv.second.lastFrame > 2; });
}

// The cache is static, so labels left from the last Draw would otherwise hold their textures until
// the program exits. A label drawn later is simply rebuilt.
void CanvasDrawer::Clear() {
    Labels().clear();
}

}  // namespace engine
