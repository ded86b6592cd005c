/*
 * Collects a camera's projected triangles and hands them to a DrawList in drawing order. Flush
 * packs each triangle's group, order and depth into one 64-bit key, so a single ascending integer
 * sort settles all three, and it sorts indices beside the keys rather than moving the large
 * triangles. It then draws through the index list and empties the triangles, while the working
 * arrays stay for the next call.
 */
#include "engine/render/TriangleSorter.h"

#include <algorithm>
#include <cstring>

namespace engine {

void TriangleSorter::Add(int group, int order, float depth, const DeviceTexture* texture,
                         const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c,
                         const float (&z)[3], bool depthTest) {
    _tris.push_back({group,
                     group == Opaque ? 0 : order,
                     depthTest || group == Opaque,
                     depth,
                     uint32_t(_tris.size()),
                     texture,
                     {a, b, c},
                     {z[0], z[1], z[2]}});
}

void TriangleSorter::Append(const Tri* tris, size_t count) {
    const size_t first = _tris.size();
    _tris.insert(_tris.end(), tris, tris + count);
    // Copied triangles bring the seq of their old list; here it becomes the index again, as Add
    // gives it.
    for (size_t i = first; i < _tris.size(); ++i) _tris[i].seq = uint32_t(i);
}

namespace {

// A float as an unsigned number in the same order.
uint32_t Ordered(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    // Negative floats fall as their bits rise, so all their bits are flipped; the others get the
    // top bit, which puts them above: -1 becomes 0x407FFFFF and 1 becomes 0xBF800000.
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Group (2 bits), sorting order (30 bits, clamped) and depth, farthest first
// (nearest first for triangles that go through the depth test).
uint64_t PainterKey(int group, int order, float depth, bool nearestFirst) {
    constexpr int64_t kHalf = int64_t(1) << 29;
    uint64_t g = uint64_t(group - TriangleSorter::Background);
    // Order 0 lands at 2^29, the middle of the 30-bit range; without the clamp an extreme order
    // would spill into the group bits.
    uint64_t o = uint64_t(std::clamp<int64_t>(int64_t(order) + kHalf, 0, 2 * kHalf - 1));
    return g << 62 | o << 32 | uint64_t(nearestFirst ? Ordered(depth) : ~Ordered(depth));
}

}  // namespace

void TriangleSorter::Flush(DrawList& out) {
    const size_t n = _tris.size();
    const bool depthTest = out.device().hasDepthBuffer();
    _keys.resize(n);
    _order.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const Tri& t = _tris[i];
        _keys[i] = PainterKey(t.group, t.order, t.depth, depthTest && t.group == Opaque);
        _order[i] = i;
    }
    // Least significant byte first; a pass whose byte is the same in every key changes nothing.
    _keysSpare.resize(n);
    _orderSpare.resize(n);
    for (int shift = 0; shift < 64 && n > 1; shift += 8) {
        size_t count[256] = {};
        for (uint64_t k : _keys) ++count[(k >> shift) & 0xFF];
        if (count[(_keys[0] >> shift) & 0xFF] == n) continue;
        // Counts become each byte value's first slot; filling the slots in input order is what
        // keeps the sort stable.
        size_t start = 0;
        for (size_t& c : count) {
            size_t next = start + c;
            c = start;
            start = next;
        }
        for (size_t i = 0; i < n; ++i) {
            size_t to = count[(_keys[i] >> shift) & 0xFF]++;
            _keysSpare[to] = _keys[i];
            _orderSpare[to] = _order[i];
        }
        _keys.swap(_keysSpare);
        _order.swap(_orderSpare);
    }
    out.Reserve(n * 3);
    for (uint32_t i : _order) {
        const Tri& t = _tris[i];
        if (depthTest && t.depthTest)
            out.AddTriangleDepth(t.texture, t.v[0], t.v[1], t.v[2], t.z);
        else
            out.AddTriangle(t.texture, t.v[0], t.v[1], t.v[2]);
    }
    out.Flush();
    _tris.clear();
}

}  // namespace engine
