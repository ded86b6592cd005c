// Collects triangles for the device and hands them over in as few calls as the
// painter's order allows: a run of triangles with the same texture, clip
// rectangle and depth mode goes out as one call. Depth-tested triangles carry a
// depth per vertex (see RenderDevice::DrawTrianglesDepth).
#pragma once

#include <optional>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class DrawList {
public:
    explicit DrawList(RenderDevice& device) : _device(device) {}
    ~DrawList() { Flush(); }
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    RenderDevice& device() { return _device; }
    void SetClip(const std::optional<DeviceRect>& clip);
    const std::optional<DeviceRect>& clip() const { return _clip; }
    // Indices refer to the given vertices.
    void Add(const DeviceTexture* texture, const DeviceVertex* vertices, int vertexCount, const int* indices,
             int indexCount);
    void AddTriangle(const DeviceTexture* texture, const DeviceVertex& a, const DeviceVertex& b,
                     const DeviceVertex& c) {
        if (!_clipApplied || texture != _texture || _depthTested) Use(texture, false);
        int base = int(_vertices.size());
        _vertices.push_back(a);
        _vertices.push_back(b);
        _vertices.push_back(c);
        _indices.push_back(base);
        _indices.push_back(base + 1);
        _indices.push_back(base + 2);
    }
    // A triangle drawn with the depth test, with the depth of each corner.
    void AddTriangleDepth(const DeviceTexture* texture, const DeviceVertex& a, const DeviceVertex& b,
                          const DeviceVertex& c, const float (&depth)[3]) {
        if (!_clipApplied || texture != _texture || !_depthTested) Use(texture, true);
        int base = int(_vertices.size());
        _vertices.push_back(a);
        _vertices.push_back(b);
        _vertices.push_back(c);
        _depths.insert(_depths.end(), depth, depth + 3);
        _indices.push_back(base);
        _indices.push_back(base + 1);
        _indices.push_back(base + 2);
    }
    // Corners in order around the quad.
    void AddQuad(const DeviceTexture* texture, const DeviceVertex (&corners)[4]);
    void Flush();
    // Room for that many more vertices (and as many indices) without growing.
    void Reserve(size_t vertices) {
        _vertices.reserve(_vertices.size() + vertices);
        _indices.reserve(_indices.size() + vertices);
    }

private:
    void Use(const DeviceTexture* texture, bool depthTested = false);
    RenderDevice& _device;
    const DeviceTexture* _texture = nullptr;
    std::optional<DeviceRect> _clip;
    bool _clipApplied = false;
    bool _depthTested = false;
    std::vector<DeviceVertex> _vertices;
    std::vector<float> _depths;
    std::vector<int> _indices;
};

}  // namespace engine
