#include "engine/render/TriangleSorter.h"

#include <algorithm>
#include <cstring>

namespace engine {

void TriangleSorter::Add(int group, int order, float depth, const DeviceTexture* texture,
                         const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) {
    _tris.push_back({group, group == Opaque ? 0 : order, depth, uint32_t(_tris.size()), texture, {a, b, c}});
}

namespace {

// A float as an unsigned number in the same order.
uint32_t Ordered(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Group (2 bits), sorting order (30 bits, clamped) and depth, farthest first.
uint64_t PainterKey(int group, int order, float depth) {
    constexpr int64_t kHalf = int64_t(1) << 29;
    uint64_t g = uint64_t(group - TriangleSorter::Background);
    uint64_t o = uint64_t(std::clamp<int64_t>(int64_t(order) + kHalf, 0, 2 * kHalf - 1));
    return g << 62 | o << 32 | uint64_t(~Ordered(depth));
}

}  // namespace

void TriangleSorter::Flush(DrawList& out) {
    _order.resize(_tris.size());
    for (uint32_t i = 0; i < _order.size(); ++i) {
        const Tri& t = _tris[i];
        _order[i] = {PainterKey(t.group, t.order, t.depth), i};
    }
    std::sort(_order.begin(), _order.end());
    out.Reserve(_tris.size() * 3);
    for (const Key& k : _order) {
        const Tri& t = _tris[k.seq];
        out.AddTriangle(t.texture, t.v[0], t.v[1], t.v[2]);
    }
    out.Flush();
    _tris.clear();
}

}  // namespace engine
