/*
 * Turns a UI image into vertices and triangle indices, appended behind whatever the caller's lists
 * already hold. Build first gives the Mapper the tint, the screen height and the sprite's window
 * in the texture, then fits the rectangle to the sprite's aspect if asked. After that it takes one
 * path: up to nine quads, a shortened quad, a radial fan or one full quad. Outside the sliced
 * path, texture coordinates follow from the position in the whole rectangle, so a partial fill
 * cuts the picture off instead of squeezing it.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t Byte(float f) {
    // Clamps, then rounds to the nearest step by adding a half: 0.5 becomes int(128.0) = 128.
    return uint8_t(f <= 0 ? 0 : f >= 1 ? 255 : int(f * 255.0f + 0.5f));
}

// Maps positions in the rectangle to texture coordinates of the sprite.
struct Mapper {
    Rect rect;
    // The defaults cover the whole texture range; v grows downward, so the bottom edge has the
    // larger value.
    float u0 = 0, u1 = 1, vBottom = 1, vTop = 0;
    int screenHeight = 0;
    DeviceVertex color;

    DeviceVertex At(float x, float y) const {
        DeviceVertex v = color;
        v.x = x;
        v.y = float(screenHeight) - y;
        // A rectangle without width or height maps to the left or bottom texture edge instead of
        // dividing by zero.
        float fx = rect.width != 0 ? (x - rect.x) / rect.width : 0;
        float fy = rect.height != 0 ? (y - rect.y) / rect.height : 0;
        v.u = u0 + (u1 - u0) * fx;
        v.v = vBottom + (vTop - vBottom) * fy;
        return v;
    }
};

void Quad(std::vector<DeviceVertex>& vs, std::vector<int>& is, const DeviceVertex& a, const DeviceVertex& b,
          const DeviceVertex& c, const DeviceVertex& d) {
    // Taken before the insert, so the indices point at the four new vertices. The corners must
    // come in order around the quad, as both triangles share the diagonal a to c.
    int base = int(vs.size());
    vs.insert(vs.end(), {a, b, c, d});
    is.insert(is.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Where the ray from c at angle a (radians, counter-clockwise from +x) leaves the rectangle.
glm::vec2 OnBoundary(const Rect& r, glm::vec2 c, float a) {
    glm::vec2 d(std::cos(a), std::sin(a));
    // The smallest distance to a side ahead of the ray wins. Nearly parallel sides are skipped for
    // a reason: from the bottom-left corner at 90 degrees the cosine comes out as a tiny negative
    // number, and the left side would then stop the ray at distance 0.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t > 1e8f) t = 0;
    return c + d * t;
}

void Radial(const Rect& r, glm::vec2 center, float start, float sweep, const Mapper& m,
            std::vector<DeviceVertex>& vs, std::vector<int>& is) {
    // An empty sweep adds nothing. Otherwise a fan runs from the center to points on the outline;
    // the angles are sorted upward whatever the sign of sweep, so direction only decides which
    // range is covered.
    if (std::fabs(sweep) < 1e-5f) return;
    // Steps no wider than 45 degrees, plus every corner inside the sweep, keep the fan exact.
    std::vector<float> angles{start, start + sweep};
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    for (glm::vec2 corner : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y),
                             glm::vec2(r.x + r.width, r.y + r.height), glm::vec2(r.x, r.y + r.height)}) {
        glm::vec2 d = corner - center;
        // A pivot lying on this corner has no direction to it.
        if (glm::dot(d, d) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x);
        // atan2 stays within -180 to 180 degrees but the range may not, so whole turns are tried:
        // a full clockwise fill from the bottom runs from -450 to -90, and a corner at 45 degrees
        // is found as -315.
        for (int k = -2; k <= 2; ++k) {
            float ak = a + float(k) * 6.2831853f;
            if (ak > lo && ak < hi) angles.push_back(ak);
        }
    }
    for (float a = lo + 0.785398f; a < hi; a += 0.785398f) angles.push_back(a);
    std::sort(angles.begin(), angles.end());
    int c = int(vs.size());
    vs.push_back(m.At(center.x, center.y));
    for (size_t i = 0; i < angles.size(); ++i) {
        glm::vec2 p = OnBoundary(r, center, angles[i]);
        vs.push_back(m.At(p.x, p.y));
        // c is the center and outline point i sits at c + 1 + i, so each triangle joins the center
        // with points i - 1 and i.
        if (i > 0) is.insert(is.end(), {c, c + int(i), c + int(i) + 1});
    }
}

}  // namespace

void ImageGeometry::Build(const Image& image, const Rect& rectIn, float scale, int screenHeight,
                          const Color& col, std::vector<DeviceVertex>& vs, std::vector<int>& is) {
    Rect rect = rectIn;
    Mapper m;
    m.screenHeight = screenHeight;
    m.color.r = Byte(col.r);
    m.color.g = Byte(col.g);
    m.color.b = Byte(col.b);
    m.color.a = Byte(col.a);
    const Sprite* s = image.sprite.get();
    glm::vec4 px(0);
    float tw = 1, th = 1;
    // Without a usable texture px stays zero, which turns off aspect fitting and slicing below.
    if (s && s->texture && s->texture->width > 0 && s->texture->height > 0) {
        px = s->PixelRect();
        tw = float(s->texture->width);
        th = float(s->texture->height);
        m.u0 = px.x / tw;
        m.u1 = (px.x + px.z) / tw;
        m.vTop = px.y / th;
        m.vBottom = (px.y + px.w) / th;
    }
    if (image.preserveAspect && px.z > 0 && px.w > 0 && rect.width > 0 && rect.height > 0) {
        float aspect = px.z / px.w;
        // A 200 x 100 rectangle with a square sprite has 2 > 1, so the width drops to 100 and x
        // moves by 50 to stay centred.
        if (rect.width / rect.height > aspect) {
            float w = rect.height * aspect;
            rect.x += (rect.width - w) * 0.5f;
            rect.width = w;
        } else {
            float h = rect.width / aspect;
            rect.y += (rect.height - h) * 0.5f;
            rect.height = h;
        }
    }
    m.rect = rect;
    float x0 = rect.x, x1 = rect.x + rect.width, y0 = rect.y, y1 = rect.y + rect.height;

    if (image.type == ImageType::Sliced && s && px.z > 0 &&
        (s->border.x > 0 || s->border.y > 0 || s->border.z > 0 || s->border.w > 0)) {
        glm::vec4 b = s->border * scale;  // left, bottom, right, top
        // Borders too wide for the rectangle shrink together so that they meet instead of
        // crossing: 30 + 30 in a width of 40 gives a factor of 40 / 60, so 20 each and no middle.
        float fx = b.x + b.z > rect.width && b.x + b.z > 0 ? rect.width / (b.x + b.z) : 1;
        float fy = b.y + b.w > rect.height && b.y + b.w > 0 ? rect.height / (b.y + b.w) : 1;
        float xs[4] = {x0, x0 + b.x * fx, x1 - b.z * fx, x1};
        float ys[4] = {y0, y0 + b.y * fy, y1 - b.w * fy, y1};
        // Texture cuts use the border in texture pixels, positions the scaled one, so the middle
        // parts take up the stretching. v falls towards the top, hence the minus for the bottom
        // border.
        float us[4] = {m.u0, m.u0 + s->border.x / tw, m.u1 - s->border.z / tw, m.u1};
        float vv[4] = {m.vBottom, m.vBottom - s->border.y / th, m.vTop + s->border.w / th, m.vTop};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                auto at = [&](int xi, int yi) {
                    DeviceVertex v = m.color;
                    v.x = xs[xi];
                    v.y = float(screenHeight) - ys[yi];
                    v.u = us[xi];
                    v.v = vv[yi];
                    return v;
                };
                // Parts without area, such as the side of a missing border, are left out.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                Quad(vs, is, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
            }
        return;
    }

    if (image.type == ImageType::Filled) {
        float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        int origin = image.fillOrigin;
        const float pi = 3.14159265f;
        switch (image.fillMethod) {
            case FillMethod::Horizontal:
                // Origin 1 keeps the right edge: width 200 at amount 0.25 covers the last 50
                // units. Other values fill from the left.
                if (origin == 1)
                    x0 = x1 - rect.width * amount;
                else
                    x1 = x0 + rect.width * amount;
                Quad(vs, is, m.At(x0, y0), m.At(x0, y1), m.At(x1, y1), m.At(x1, y0));
                return;
            case FillMethod::Vertical:
                if (origin == 1)
                    y0 = y1 - rect.height * amount;
                else
                    y1 = y0 + rect.height * amount;
                Quad(vs, is, m.At(x0, y0), m.At(x0, y1), m.At(x1, y1), m.At(x1, y0));
                return;
            case FillMethod::Radial90:
            case FillMethod::Radial180: {
                // The pivot and the span of angles [lo, hi] for each origin; clockwise runs from hi down.
                bool quarter = image.fillMethod == FillMethod::Radial90;
                // Wraps any origin into 0..3, negative ones too: -1 becomes 3.
                int k = ((origin % 4) + 4) % 4;
                glm::vec2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
                glm::vec2 edges[4] = {
                    {(x0 + x1) / 2, y0}, {x0, (y0 + y1) / 2}, {(x0 + x1) / 2, y1}, {x1, (y0 + y1) / 2}};
                // The same start angles serve the corners and the edges.
                float los[4] = {0, -pi / 2, -pi, pi / 2};
                // For origin 1 the top-left corner opens from -90 to 0 degrees and the left edge
                // from -90 to 90: same start, different span.
                float span = quarter ? pi / 2 : pi;
                float lo = los[k];
                glm::vec2 pivot = quarter ? corners[k] : edges[k];
                float sweep = span * amount;
                // At amount 0.5 the top-left corner fills -45 to 0 degrees clockwise and -90 to
                // -45 counter-clockwise.
                if (image.fillClockwise)
                    Radial(rect, pivot, lo + span, -sweep, m, vs, is);
                else
                    Radial(rect, pivot, lo, sweep, m, vs, is);
                return;
            }
            case FillMethod::Radial360: {
                float starts[4] = {-pi / 2, 0, pi / 2, pi};
                int k = ((origin % 4) + 4) % 4;
                float sweep = 2 * pi * amount;
                Radial(rect, rect.center(), starts[k], image.fillClockwise ? -sweep : sweep, m, vs, is);
                return;
            }
        }
    }
    // Simple and tiled images end here, as do sliced ones without a usable texture or border.
    Quad(vs, is, m.At(x0, y0), m.At(x0, y1), m.At(x1, y1), m.At(x1, y0));
}

}  // namespace engine
