#include "engine/render/TriangleSorter.h"

#include <algorithm>

namespace engine {

void TriangleSorter::Add(int group, int order, float depth, const DeviceTexture* texture,
                         const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) {
    _tris.push_back({group, group == Opaque ? 0 : order, depth, uint32_t(_tris.size()), texture, {a, b, c}});
}

void TriangleSorter::Flush(DrawList& out) {
    _order.resize(_tris.size());
    for (uint32_t i = 0; i < _order.size(); ++i) _order[i] = i;
    std::sort(_order.begin(), _order.end(), [&](uint32_t x, uint32_t y) {
        const Tri &a = _tris[x], &b = _tris[y];
        if (a.group != b.group) return a.group < b.group;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.seq < b.seq;
    });
    for (uint32_t i : _order) {
        const Tri& t = _tris[i];
        out.AddTriangle(t.texture, t.v[0], t.v[1], t.v[2]);
    }
    out.Flush();
    _tris.clear();
}

}  // namespace engine
