#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

inline uint32_t Blend(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a >= 255) return 0xFF000000u | r << 16 | g << 8 | b;
    uint32_t inv = 255 - a;
    uint32_t dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF, da = dst >> 24;
    uint32_t outR = (r * a + dr * inv + 127) / 255, outG = (g * a + dg * inv + 127) / 255,
             outB = (b * a + db * inv + 127) / 255, outA = a + (da * inv + 127) / 255;
    return outA << 24 | outR << 16 | outG << 8 | outB;
}

// std::floor and std::ceil to an integer, cheaper for the values a pixel or texel position takes.
[[gnu::always_inline]] inline int FloorToInt(float f) {
    if (!(f > -1e9f && f < 1e9f)) return int(std::floor(f));
    int i = int(f);
    return float(i) > f ? i - 1 : i;
}
[[gnu::always_inline]] inline int CeilToInt(float f) {
    if (!(f > -1e9f && f < 1e9f)) return int(std::ceil(f));
    int i = int(f);
    return float(i) < f ? i + 1 : i;
}
[[gnu::always_inline]] inline int64_t FloorToInt64(float f) {
    if (!(f > -1e18f && f < 1e18f)) return int64_t(std::floor(f));
    int64_t i = int64_t(f);
    return float(i) > f ? i - 1 : i;
}

// A texel position (0..1 across the texture) in 16.16 fixed point.
[[gnu::always_inline]] inline int64_t FixedOf(float f, int size) {
    return FloorToInt64(f * float(size) * 65536.0f);
}

// Blending one colour over many pixels, with its share of each channel worked out once.
struct FlatBlend {
    uint32_t r, g, b, a, inv;
    FlatBlend(uint32_t cr, uint32_t cg, uint32_t cb, uint32_t ca)
        : r(cr * ca + 127), g(cg * ca + 127), b(cb * ca + 127), a(ca), inv(255 - ca) {}
    uint32_t operator()(uint32_t dst) const {
        uint32_t dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF, da = dst >> 24;
        return (a + (da * inv + 127) / 255) << 24 | ((r + dr * inv) / 255) << 16 |
               ((g + dg * inv) / 255) << 8 | (b + db * inv) / 255;
    }
};

// Pixels lo..hi of a row take the colour where z = zAt + zPerX * k is no farther than
// the depth there, which then takes z; four pixels at a time where SSE2 is there,
// with the same arithmetic as one at a time.
inline void DepthTestedFill(uint32_t* line, float* depth, int lo, int hi, float zAt, float zPerX,
                            uint32_t colour) {
    int k = lo;
#if defined(__SSE2__)
    const __m128 at = _mm_set1_ps(zAt), perX = _mm_set1_ps(zPerX);
    const __m128i fill = _mm_set1_epi32(int(colour));
    __m128i index = _mm_setr_epi32(k, k + 1, k + 2, k + 3);
    const __m128i four = _mm_set1_epi32(4);
    for (; k + 3 <= hi; k += 4, index = _mm_add_epi32(index, four)) {
        const __m128 z = _mm_add_ps(at, _mm_mul_ps(perX, _mm_cvtepi32_ps(index)));
        const __m128 d = _mm_loadu_ps(depth + k);
        const __m128 pass = _mm_cmple_ps(z, d);
        _mm_storeu_ps(depth + k, _mm_or_ps(_mm_and_ps(pass, z), _mm_andnot_ps(pass, d)));
        const __m128i mask = _mm_castps_si128(pass);
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + k),
                         _mm_or_si128(_mm_and_si128(mask, fill), _mm_andnot_si128(mask, old)));
    }
#endif
    for (; k <= hi; ++k) {
        const float z = zAt + zPerX * float(k);
        if (z <= depth[k]) {
            depth[k] = z;
            line[k] = colour;
        }
    }
}

// Whether an edge (a to b) of a triangle wound with positive area owns the pixels on it.
inline bool TopLeft(float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    return dy < 0 || (dy == 0 && dx > 0);
}

// With kDepth, a pixel is drawn only where the triangle's depth there (za, zb, zc at
// the corners, linear across the screen) is no farther than the depth buffer's,
// which then takes it; everything else is as without.
template <bool kDepth, bool kWindow>
void Triangle(const RasterTarget& t, const RasterTexture* tex, const DeviceVertex* a, const DeviceVertex* b,
              const DeviceVertex* c, float za = 0, float zb = 0, float zc = 0) {
    // Wholly above or below the band (with a row to spare): nothing to do here.
    if (!(std::max({a->y, b->y, c->y}) >= float(t.rowBegin) - 1.0f) ||
        !(std::min({a->y, b->y, c->y}) <= float(t.rowEnd) + 1.0f))
        return;
    float area = (b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y);
    if (!(std::abs(area) > 1e-12f)) return;  // also drops NaN
    if (area < 0) {
        std::swap(b, c);
        std::swap(zb, zc);
        area = -area;
    }
    float minX = std::min({a->x, b->x, c->x}), maxX = std::max({a->x, b->x, c->x});
    float minY = std::min({a->y, b->y, c->y}), maxY = std::max({a->y, b->y, c->y});
    if (!std::isfinite(minX + maxX + minY + maxY)) return;
    int x0 = std::max(t.clip.x, FloorToInt(minX)),
        x1 = std::min(t.clip.x + t.clip.width - 1, CeilToInt(maxX));
    int y0 = std::max(t.clip.y, FloorToInt(minY)),
        y1 = std::min(t.clip.y + t.clip.height - 1, CeilToInt(maxY));
    if (x0 > x1 || y0 > y1 || y1 < t.rowBegin || y0 >= t.rowEnd || x1 < t.colBegin || x0 >= t.colEnd) return;
    // The columns written: every value is still worked out from x0, as without the window.
    const int wx0 = kWindow ? std::max(x0, t.colBegin) : x0, wx1 = kWindow ? std::min(x1, t.colEnd - 1) : x1;
    // Rows above the band are stepped over, not skipped by arithmetic, so that every
    // row's values come out the same whichever band draws it.
    const int yEnd = std::min(y1, t.rowEnd - 1);

    // Edge functions at pixel centres: e0 against edge b-c (weight of a), e1 c-a (b), e2 a-b (c).
    const float ax = a->x, ay = a->y, bx = b->x, by = b->y, cx = c->x, cy = c->y;
    auto edge = [](float px, float py, float qx, float qy, float x, float y) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    const float sx = float(x0) + 0.5f, sy = float(y0) + 0.5f;
    float row0 = edge(bx, by, cx, cy, sx, sy), row1 = edge(cx, cy, ax, ay, sx, sy),
          row2 = edge(ax, ay, bx, by, sx, sy);
    const float dx0 = -(cy - by), dy0 = cx - bx, dx1 = -(ay - cy), dy1 = ax - cx, dx2 = -(by - ay),
                dy2 = bx - ax;
    // Pixels exactly on an edge belong to it only when it is a top or left edge.
    const bool tl0 = TopLeft(bx, by, cx, cy), tl1 = TopLeft(cx, cy, ax, ay), tl2 = TopLeft(ax, ay, bx, by);

    const bool flat = a->r == b->r && a->r == c->r && a->g == b->g && a->g == c->g && a->b == b->b &&
                      a->b == c->b && a->a == b->a && a->a == c->a;
    const float inv = 1.0f / area;
    // Attributes are linear across the triangle: value(e0, e1, e2) = sum(e_i * attr_i) / area.
    auto plane = [&](float qa, float qb, float qc, float& atRow, float& perX, float& perY) {
        atRow = (row0 * qa + row1 * qb + row2 * qc) * inv;
        perX = (dx0 * qa + dx1 * qb + dx2 * qc) * inv;
        perY = (dy0 * qa + dy1 * qb + dy2 * qc) * inv;
    };
    float zRow = 0, zX = 0, zY = 0;
    if constexpr (kDepth) plane(za, zb, zc, zRow, zX, zY);
    // Small flat triangles (most of a far-off model) are cheaper tested pixel by pixel.
    if (!tex && flat && (x1 - x0 + 1) * (y1 - y0 + 1) <= 64) {
        if (a->a == 0) return;
        const bool opaque = a->a == 255;
        const uint32_t colour = 0xFF000000u | uint32_t(a->r) << 16 | uint32_t(a->g) << 8 | a->b;
        const FlatBlend blend(a->r, a->g, a->b, a->a);
        // A pixel is in unless an edge value is negative, or zero on an edge that does not own it;
        // worked out without branches, as the outcome flips unpredictably along a small triangle.
        const bool own0 = !tl0, own1 = !tl1, own2 = !tl2;
        for (int y = y0; y <= yEnd; ++y, row0 += dy0, row1 += dy1, row2 += dy2, zRow += zY) {
            if (y < t.rowBegin) continue;
            float e0 = row0, e1 = row1, e2 = row2;
            uint32_t* line = t.pixels + size_t(y) * size_t(t.pitch);
            [[maybe_unused]] float* depthLine = kDepth ? t.depth + size_t(y) * size_t(t.pitch) : nullptr;
            int x = x0;
            for (; x < wx0; ++x) e0 += dx0, e1 += dx1, e2 += dx2;
            for (; x <= wx1; ++x, e0 += dx0, e1 += dx1, e2 += dx2) {
                bool out = (e0 < 0) | (e1 < 0) | (e2 < 0) | ((e0 == 0) & own0) | ((e1 == 0) & own1) |
                           ((e2 == 0) & own2);
                if constexpr (kDepth) {
                    // The depth test without branches too: a pixel that fails keeps its values.
                    const float z = zRow + zX * float(x - x0);
                    float& d = depthLine[x];
                    const bool pass = !out & !(z > d);
                    d = pass ? z : d;
                    if (opaque)
                        line[x] = pass ? colour : line[x];
                    else if (pass)
                        line[x] = blend(line[x]);
                    continue;
                }
                if (opaque)
                    line[x] = out ? line[x] : colour;
                else if (!out)
                    line[x] = blend(line[x]);
            }
        }
        return;
    }
    float uRow = 0, uX = 0, uY = 0, vRow = 0, vX = 0, vY = 0;
    if (tex) {
        plane(a->u, b->u, c->u, uRow, uX, uY);
        plane(a->v, b->v, c->v, vRow, vX, vY);
    }
    float cRow[4] = {}, cX[4] = {}, cY[4] = {};
    if (!flat) {
        plane(a->r, b->r, c->r, cRow[0], cX[0], cY[0]);
        plane(a->g, b->g, c->g, cRow[1], cX[1], cY[1]);
        plane(a->b, b->b, c->b, cRow[2], cX[2], cY[2]);
        plane(a->a, b->a, c->a, cRow[3], cX[3], cY[3]);
    }
    const int span = x1 - x0;
    // Texel positions in 16.16 fixed point, and their steps along a row.
    const int64_t fixedDu = tex ? FixedOf(uX, tex->width) : 0, fixedDv = tex ? FixedOf(vX, tex->height) : 0;
    for (int y = y0; y <= yEnd; ++y, row0 += dy0, row1 += dy1, row2 += dy2, uRow += uY, vRow += vY,
             cRow[0] += cY[0], cRow[1] += cY[1], cRow[2] += cY[2], cRow[3] += cY[3], zRow += zY) {
        if (y < t.rowBegin) continue;
        // The run of pixels of this row inside all three edges.
        auto inside = [&](int k) {
            float e0 = row0 + dx0 * float(k), e1 = row1 + dx1 * float(k), e2 = row2 + dx2 * float(k);
            if (e0 < 0 || e1 < 0 || e2 < 0) return false;
            return !((e0 == 0 && !tl0) || (e1 == 0 && !tl1) || (e2 == 0 && !tl2));
        };
        float lo = 0, hi = float(span);
        const float e[3] = {row0, row1, row2}, d[3] = {dx0, dx1, dx2};
        for (int i = 0; i < 3; ++i) {
            if (d[i] > 0)
                lo = std::max(lo, -e[i] / d[i]);
            else if (d[i] < 0)
                hi = std::min(hi, -e[i] / d[i]);
            else if (e[i] < 0)
                lo = hi + 1;
        }
        if (lo > hi) continue;
        int kLo = std::max(0, CeilToInt(lo) - 1), kHi = std::min(span, FloorToInt(hi) + 1);
        while (kLo <= kHi && !inside(kLo)) ++kLo;
        while (kHi >= kLo && !inside(kHi)) --kHi;
        if (kLo > kHi) continue;
        // The part of the run inside the window.
        const int wLo = std::max(kLo, wx0 - x0), wHi = std::min(kHi, wx1 - x0);
        if (wLo > wHi) continue;
        uint32_t* line = t.pixels + size_t(y) * size_t(t.pitch) + size_t(x0);
        // Whether pixel k of the run is drawn: always, or where it passes the depth test.
        [[maybe_unused]] float* depthLine =
            kDepth ? t.depth + size_t(y) * size_t(t.pitch) + size_t(x0) : nullptr;
        auto visible = [&](int k) {
            if constexpr (kDepth) {
                float z = zRow + zX * float(k);
                if (z > depthLine[k]) return false;
                depthLine[k] = z;
            }
            return true;
        };
        float u = uRow + uX * float(kLo), v = vRow + vX * float(kLo);
        float col[4];
        for (int i = 0; i < 4; ++i) col[i] = cRow[i] + cX[i] * float(kLo);
        const int tw = tex ? tex->width : 0, th = tex ? tex->height : 0;
        if (tex && flat && a->r == 255 && a->g == 255 && a->b == 255 && a->a == 255) {
            // The common textured case (the floor): plain texels, stepped in 16.16 fixed point.
            float uEnd = u + uX * float(kHi - kLo), vEnd = v + vX * float(kHi - kLo);
            int64_t fu = FixedOf(u, tw), fv = FixedOf(v, th);
            const int64_t fuEnd = FixedOf(uEnd, tw), fvEnd = FixedOf(vEnd, th);
            const int64_t du = fixedDu, dv = fixedDv;
            const int64_t maxU = int64_t(tw) << 16, maxV = int64_t(th) << 16;
            bool inRange = fu >= 0 && fv >= 0 && fu < maxU && fv < maxV && fuEnd >= 0 && fvEnd >= 0 &&
                           fuEnd < maxU && fvEnd < maxV;
            const uint32_t* texels = tex->argb;
            auto put = [&](int k, uint32_t texel) {
                if (!visible(k)) return;
                uint32_t al = texel >> 24;
                if (al == 255)
                    line[k] = texel;
                else if (al != 0)
                    line[k] = Blend(line[k], (texel >> 16) & 0xFF, (texel >> 8) & 0xFF, texel & 0xFF, al);
            };
            // Stepping in whole numbers: jumping to the window's first pixel is exact.
            fu += du * (wLo - kLo), fv += dv * (wLo - kLo);
            if (inRange) {
                for (int k = wLo; k <= wHi; ++k, fu += du, fv += dv)
                    put(k, texels[size_t(fv >> 16) * size_t(tw) + size_t(fu >> 16)]);
            } else {
                for (int k = wLo; k <= wHi; ++k, fu += du, fv += dv) {
                    int tx = std::clamp(int(fu >> 16), 0, tw - 1), ty = std::clamp(int(fv >> 16), 0, th - 1);
                    put(k, texels[size_t(ty) * size_t(tw) + size_t(tx)]);
                }
            }
            continue;
        }
        if (!tex && flat && a->a == 255) {
            const uint32_t colour = 0xFF000000u | uint32_t(a->r) << 16 | uint32_t(a->g) << 8 | a->b;
            if constexpr (kDepth) {
                DepthTestedFill(line, depthLine, wLo, wHi, zRow, zX, colour);
            } else {
                std::fill(line + wLo, line + wHi + 1, colour);
            }
            continue;
        }
        if (!tex && flat) {
            if (a->a == 0) continue;
            const FlatBlend blend(a->r, a->g, a->b, a->a);
            for (int k = wLo; k <= wHi; ++k)
                if (visible(k)) line[k] = blend(line[k]);
            continue;
        }
        // Stepped over up to the window, with the same additions as when drawn.
        for (int k = kLo; k < wLo; ++k, u += uX, v += vX)
            if (!flat)
                for (int i = 0; i < 4; ++i) col[i] += cX[i];
        for (int k = wLo; k <= wHi; ++k, u += uX, v += vX) {
            uint32_t r, g, bl, al;
            if (flat) {
                r = a->r, g = a->g, bl = a->b, al = a->a;
            } else {
                auto q = [](float f) { return uint32_t(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
                r = q(col[0]), g = q(col[1]), bl = q(col[2]), al = q(col[3]);
                for (int i = 0; i < 4; ++i) col[i] += cX[i];
            }
            if (tex) {
                int tx = std::clamp(int(u * float(tw)), 0, tw - 1),
                    ty = std::clamp(int(v * float(th)), 0, th - 1);
                const uint8_t* p = tex->rgba + (size_t(ty) * size_t(tw) + size_t(tx)) * 4;
                if (r != 255 || g != 255 || bl != 255 || al != 255) {
                    r = (r * p[0] + 127) / 255, g = (g * p[1] + 127) / 255, bl = (bl * p[2] + 127) / 255,
                    al = (al * p[3] + 127) / 255;
                } else {
                    r = p[0], g = p[1], bl = p[2], al = p[3];
                }
            }
            if (al == 0 || !visible(k)) continue;
            line[k] = Blend(line[k], r, g, bl, al);
        }
    }
}

}  // namespace

void SoftwareRaster::Pack(const uint8_t* rgba, int width, int height, std::vector<uint32_t>& argb) {
    argb.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < argb.size(); ++i, rgba += 4)
        argb[i] = uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
}

void SoftwareRaster::Draw(const RasterTarget& target, const RasterTexture* texture, const DeviceVertex* v,
                          int n, const int* idx, int count, const float* depths) {
    if (!target.pixels || target.clip.width <= 0 || target.clip.height <= 0) return;
    if (texture && (!texture->rgba || texture->width <= 0 || texture->height <= 0)) texture = nullptr;
    RasterTexture packed;
    if (texture && !texture->argb) {
        thread_local std::vector<uint32_t> texels;
        Pack(texture->rgba, texture->width, texture->height, texels);
        packed = *texture;
        packed.argb = texels.data();
        texture = &packed;
    }
    // Columns cut off only by the clip are not a window: those fills skip the window's bounds.
    const bool window = target.colBegin > target.clip.x || target.colEnd < target.clip.x + target.clip.width;
    for (int i = 0; i + 2 < count; i += 3) {
        int i0 = idx[i], i1 = idx[i + 1], i2 = idx[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        if (depths && target.depth) {
            if (window)
                Triangle<true, true>(target, texture, &v[i0], &v[i1], &v[i2], depths[i0], depths[i1],
                                     depths[i2]);
            else
                Triangle<true, false>(target, texture, &v[i0], &v[i1], &v[i2], depths[i0], depths[i1],
                                      depths[i2]);
        } else if (window) {
            Triangle<false, true>(target, texture, &v[i0], &v[i1], &v[i2]);
        } else {
            Triangle<false, false>(target, texture, &v[i0], &v[i1], &v[i2]);
        }
    }
}

}  // namespace engine
