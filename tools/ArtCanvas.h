// The pixel canvas of the art generators: an RGBA picture painted with
// anti-aliased shapes (coverage from 4x4 samples per pixel), written as PNG.
// Everything is computed from fixed numbers, so the same program writes the
// same bytes every time.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace art {

// Paints pictures in memory and writes them to disk, together with text and JSON files. A Shape
// only answers whether a point lies inside it; Paint and PaintArea turn the share of samples
// inside into a coverage, and Blend mixes the colour into the bytes of px. The outline methods
// read the alpha already painted, so they come after the shapes they surround. Colours are floats
// from 0 to 1 whose channels are not multiplied by alpha, and they become bytes in Set.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// Takes red, green and blue from the low 24 bits: 0xFF8000 gives 1, about 0.502 and 0. Higher bits
// are ignored, and alpha comes from the second argument.
inline Rgba Hex(uint32_t rgb, float a = 1) {
    return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f,
            a};
}
// t = 0 gives x and t = 1 gives y, alpha included. t is not clamped, so a value outside that range
// goes past the two colours.
inline Rgba Mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
// Alpha stays as it is. A factor above 1 can push a channel over 1, which To8 cuts back when the
// pixel is stored.
inline Rgba Scale(Rgba c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A small integer hash for deterministic speckles and jitter.
inline uint32_t Hash(uint32_t x) {
    // Each step can be undone, so different inputs always give different results. An input of 0
    // stays 0.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// Keeps 24 bits, which a float holds exactly, and divides by 2 to the 24th, so the result can be 0
// but never reaches 1.
inline float Hash01(uint32_t x) {
    return float(Hash(x) & 0xffffff) / float(0x1000000);
}

struct Pt {
    float x, y;
};

// Shapes tested at a point (in the units the caller paints in).
using Shape = std::function<bool(float, float)>;

inline Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
// Squared distances avoid a square root, and points exactly on either rim belong to the ring.
inline Shape Ring(float cx, float cy, float r0, float r1) {
    return [=](float x, float y) {
        float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d >= r0 * r0 && d <= r1 * r1;
    };
}
inline Shape Polygon(std::vector<Pt> p) {
    return [p = std::move(p)](float x, float y) {
        // Counts the edges crossed to the right of the point; an odd number means inside. Testing
        // both ends with the same "> y" counts a corner shared by two edges properly and skips
        // horizontal edges, so the division never has a zero divisor. Where the outline overlaps
        // itself, an area crossed twice is outside. An empty list contains nothing.
        bool in = false;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].y > y) != (p[j].y > y) &&
                x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                in = !in;
        return in;
    };
}
inline Shape Segment(Pt a, Pt b, float halfWidth) {
    return [=](float x, float y) {
        float dx = b.x - a.x, dy = b.y - a.y;
        // Clamping t to the segment gives round ends. From (0,0) to (10,0), the point (12,0) has t
        // = 1.2, cut to 1, and so lies 2 from the end. The two ends must differ, because the
        // divisor is the squared length.
        float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        float ex = a.x + t * dx - x, ey = a.y + t * dy - y;
        return ex * ex + ey * ey <= halfWidth * halfWidth;
    };
}
// The first corner must have the smaller coordinates; otherwise no point is inside.
inline Shape Rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
inline Shape Minus(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}
// A regular star of n points around (cx, cy), the first point straight up (y grows downwards).
inline std::vector<Pt> StarPoints(float cx, float cy, float outer, float inner, int n) {
    std::vector<Pt> p;
    for (int i = 0; i < 2 * n; ++i) {
        // Starts at -90 degrees, which is up because y grows downwards, and turns by 180 / n
        // degrees a point. Five tips give ten points, 36 degrees apart, with the outer radius on
        // the even ones.
        float a = float(M_PI) * float(i) / float(n) - float(M_PI) / 2;
        float r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

class Canvas {
public:
    // The zeroes make every pixel start fully transparent. The sizes are widened before
    // multiplying, so a large picture does not overflow int.
    Canvas(int w, int h) : width(w), height(h), px(size_t(w) * size_t(h) * 4, 0) {}

    int width, height;
    std::vector<uint8_t> px;  // RGBA, rows from the top

    // The position must be inside the canvas: Get and Set do not check it, and Blend does so
    // before calling them. The outline methods call both directly, so their whole area must fit.
    Rgba Get(int x, int y) const {
        const uint8_t* p = &px[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    void Set(int x, int y, Rgba c) {
        uint8_t* p = &px[(size_t(y) * size_t(width) + size_t(x)) * 4];
        p[0] = To8(c.r);
        p[1] = To8(c.g);
        p[2] = To8(c.b);
        p[3] = To8(c.a);
    }
    // Source-over blend of c at coverage k.
    void Blend(int x, int y, Rgba c, float k) {
        if (x < 0 || y < 0 || x >= width || y >= height || k <= 0) return;
        Rgba d = Get(x, y);
        // The sum is divided by the resulting alpha because the stored channels are not multiplied
        // by it. Opaque red at coverage 0.5 over an empty pixel stays full red with alpha 0.5;
        // over opaque blue it gives half red, half blue and alpha 1.
        float sa = c.a * k, oa = sa + d.a * (1 - sa);
        if (oa <= 0) return;
        Rgba o{(c.r * sa + d.r * d.a * (1 - sa)) / oa, (c.g * sa + d.g * d.a * (1 - sa)) / oa,
               (c.b * sa + d.b * d.a * (1 - sa)) / oa, oa};
        Set(x, y, o);
    }
    // Paints a shape given in cell units (0..size) into the cell at (ox, oy).
    void Paint(int ox, int oy, int size, float units, const Shape& s, Rgba c) {
        // Units per pixel: a shape drawn in 100 units into a 50-pixel cell has k = 2, so the same
        // shape can be painted at several sizes.
        float k = units / float(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (s((float(x) + (float(sx) + 0.5f) / 4) * k,
                              (float(y) + (float(sy) + 0.5f) / 4) * k))
                            ++hits;
                // With 8 of the 16 samples inside, the coverage is 0.5. Blend ignores a coverage
                // of 0 and pixels beyond the canvas, so a cell may overhang its edge.
                Blend(ox + x, oy + y, c, float(hits) / 16.0f);
            }
    }
    // Paints a shape given in pixels of a w x h picture into the picture at (ox, oy).
    void PaintArea(int ox, int oy, int w, int h, const Shape& s, Rgba c) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Samples as Paint does but without the scale, so the shape's coordinates are
                // pixels counted from (ox, oy).
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (s(float(x) + (float(sx) + 0.5f) / 4, float(y) + (float(sy) + 0.5f) / 4)) ++hits;
                Blend(ox + x, oy + y, c, float(hits) / 16.0f);
            }
    }
    // The rim of Outline for a w x h picture at (ox, oy).
    void OutlineArea(int ox, int oy, int w, int h, Rgba rim, int radius) {
        // The alpha is copied before anything is written; otherwise new rim pixels would count as
        // painted and the rim would keep growing across the picture.
        std::vector<float> alpha(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) alpha[size_t(y * w + x)] = Get(ox + x, oy + y).a;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float best = 0;
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        // Only neighbours within a round reach count: with radius 1 the four
                        // direct ones do, while a diagonal has 1 + 1 = 2 and is left out.
                        // Neighbours outside the area are skipped, so a picture next to this one
                        // adds no rim.
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || dx * dx + dy * dy > radius * radius)
                            continue;
                        best = std::max(best, alpha[size_t(ny * w + nx)]);
                    }
                float own = alpha[size_t(y * w + x)];
                // Only a pixel with a more opaque neighbour is changed, so solid interiors and far
                // empty areas keep their bytes.
                if (best > own) {
                    Rgba d = Get(ox + x, oy + y);
                    Rgba under{rim.r, rim.g, rim.b, best * rim.a};
                    float oa = d.a + under.a * (1 - d.a);
                    Set(ox + x, oy + y,
                        {(d.r * d.a + under.r * under.a * (1 - d.a)) / oa,
                         (d.g * d.a + under.g * under.a * (1 - d.a)) / oa,
                         (d.b * d.a + under.b * under.a * (1 - d.a)) / oa, oa});
                }
            }
    }
    // A dark rim around whatever is painted in a cell, for icons read on any background.
    void Outline(int ox, int oy, int size, Rgba rim, int radius) {
        // The same steps as OutlineArea for a square cell, including the copy taken first, so a
        // change to the rim's rule belongs in both.
        std::vector<float> alpha(size_t(size) * size_t(size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) alpha[size_t(y * size + x)] = Get(ox + x, oy + y).a;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float best = 0;
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= size || ny >= size ||
                            dx * dx + dy * dy > radius * radius)
                            continue;
                        best = std::max(best, alpha[size_t(ny * size + nx)]);
                    }
                float own = alpha[size_t(y * size + x)];
                if (best > own) {
                    Rgba d = Get(ox + x, oy + y);
                    // The rim takes the neighbour's alpha, which keeps its outer edge soft. For an
                    // empty pixel beside one of alpha 0.5, a rim of alpha 0.8 gives 0.5 * 0.8 =
                    // 0.4.
                    Rgba under{rim.r, rim.g, rim.b, best * rim.a};
                    // Draw the rim beneath the existing pixel.
                    float oa = d.a + under.a * (1 - d.a);
                    Set(ox + x, oy + y,
                        {(d.r * d.a + under.r * under.a * (1 - d.a)) / oa,
                         (d.g * d.a + under.g * under.a * (1 - d.a)) / oa,
                         (d.b * d.a + under.b * under.a * (1 - d.a)) / oa, oa});
                }
            }
    }

    bool SavePng(const std::filesystem::path& file) const {
        std::filesystem::create_directories(file.parent_path());
        // The surface uses the bytes of px in place, so px must stay unchanged until the surface
        // is freed. Freeing it leaves the pixels with the canvas. The cast is needed because SDL
        // takes a non-const pointer.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
        SDL_FreeSurface(s);
        if (!ok) std::fprintf(stderr, "could not write %s: %s\n", file.string().c_str(), IMG_GetError());
        return ok;
    }

private:
    // Clamps first, so the value always fits a byte, then rounds to the nearest: 0.5 becomes 127.5
    // and is stored as 128.
    static uint8_t To8(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
};

inline bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends as given, so the bytes are the same on every platform.
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) std::fprintf(stderr, "could not write %s\n", file.string().c_str());
    return bool(out);
}
inline bool WriteJson(const std::filesystem::path& file, const nlohmann::json& j) {
    return WriteText(file, j.dump(1) + "\n");
}
// A number kept to four decimals, so that the JSON files stay small and stable.
inline double R4(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    // A small negative such as -0.00001 rounds to minus zero, which equals 0 but would be written
    // as "-0.0"; this returns a plain zero for it.
    return r == 0 ? 0.0 : r;
}
inline nlohmann::json ColorJson(Rgba c) {
    return {R4(c.r), R4(c.g), R4(c.b), R4(c.a)};
}

}  // namespace art
