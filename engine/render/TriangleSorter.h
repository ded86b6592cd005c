// The painter's order of one camera: projected triangles are kept with their
// group (background, then opaque, then transparent), their sorting order
// (within transparent) and their depth, and drawn farthest first. Background
// triangles (a floor that nothing stands under) all go before the rest, so
// they never cut into objects and come out in long runs of one texture.
// When the device keeps a depth buffer, the opaque triangles instead go nearest
// first through the depth test (each pixel shaded once, intersections right);
// background and transparent triangles keep the painter's order either way.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class TriangleSorter {
public:
    // Outline: the selection outlines' passes, drawn over the scene's triangles
    // by their sorting order (the fill, then the mask that keeps the model in front).
    enum Group { Background = -1, Opaque = 0, Transparent = 1, Outline = 2 };

    // depth orders the triangle; z holds the screen depth of each corner for the depth test.
    // Opaque triangles always go through the depth test when the device has one; those of
    // the other groups only when depthTest is set.
    void Add(int group, int order, float depth, const DeviceTexture* texture, const DeviceVertex& a,
             const DeviceVertex& b, const DeviceVertex& c, const float (&z)[3], bool depthTest = false);
    size_t size() const { return _tris.size(); }
    // Draws everything in painter's order and empties the list.
    void Flush(DrawList& out);

    struct Tri {
        int group, order;
        bool depthTest;
        float depth;
        uint32_t seq;
        const DeviceTexture* texture;
        DeviceVertex v[3];
        float z[3];
    };
    // The triangles added so far, in the order they came.
    const Tri* data() const { return _tris.data(); }
    // Empties the list without drawing.
    void Clear() { _tris.clear(); }
    // Adds triangles taken from a list before, in order, as if each came by Add again.
    void Append(const Tri* tris, size_t count);

private:
    // The painter's key of each triangle (group, order, farther first), sorted
    // with a stable radix sort so that equal keys keep the order they came in.
    std::vector<Tri> _tris;
    std::vector<uint64_t> _keys, _keysSpare;
    std::vector<uint32_t> _order, _orderSpare;
};

}  // namespace engine
