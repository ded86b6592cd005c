/*
 * Holds triangles back until the texture, clip or depth mode changes, then draws them as one
 * batch. Pending triangles belong to the settings they were added under, so each change flushes
 * before it stores the new setting.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

bool Same(const std::optional<DeviceRect>& a, const std::optional<DeviceRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

}  // namespace

void DrawList::SetClip(const std::optional<DeviceRect>& clip) {
    // Until a clip has been applied, the device's own state is unknown, so even an equal one is
    // sent.
    if (_clipApplied && Same(clip, _clip)) return;
    Flush();
    _clip = clip;
    _device.SetClip(clip);
    _clipApplied = true;
}

void DrawList::Use(const DeviceTexture* texture, bool depthTested) {
    if (!_clipApplied) SetClip(_clip);
    if (texture != _texture || depthTested != _depthTested) {
        Flush();
        _texture = texture;
        _depthTested = depthTested;
    }
}

void DrawList::Add(const DeviceTexture* texture, const DeviceVertex* v, int n, const int* idx, int count) {
    Use(texture);
    // Shifts indices past the vertices already waiting: with 4 pending, a quad's 0, 1, 2, 0, 2, 3
    // become 4, 5, 6, 4, 6, 7.
    int base = int(_vertices.size());
    _vertices.insert(_vertices.end(), v, v + n);
    for (int i = 0; i < count; ++i) _indices.push_back(base + idx[i]);
}

void DrawList::AddQuad(const DeviceTexture* texture, const DeviceVertex (&q)[4]) {
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, q, 4, idx, 6);
}

void DrawList::Flush() {
    if (!_indices.empty()) {
        if (_depthTested)
            _device.DrawTrianglesDepth(_texture, _vertices.data(), _depths.data(), int(_vertices.size()),
                                       _indices.data(), int(_indices.size()));
        else
            _device.DrawTriangles(_texture, _vertices.data(), int(_vertices.size()), _indices.data(),
                                  int(_indices.size()));
    }
    // The texture, clip and depth mode stay, so the next triangles can go on under the same
    // settings.
    _vertices.clear();
    _depths.clear();
    _indices.clear();
}

}  // namespace engine
