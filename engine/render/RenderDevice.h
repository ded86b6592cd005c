// The one small drawing interface that everything visible goes through:
// coloured, optionally textured triangles in device pixels (origin at the top
// left), clip rectangles, textures and render targets, read-back and present.
// Two backends implement it on SDL's renderer: a window (accelerated) and a
// software surface for headless runs and screenshots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Laid out as SDL_Vertex.
struct DeviceVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

struct DeviceRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A texture owned by one device; it reads as gone once its device is destroyed.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
    int width = 0, height = 0;
    int deviceId = 0;
};

class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // A number no other device of this run has, so caches can tell devices apart.
    int id() const { return _id; }
    // The live device with that id, or null once it is destroyed.
    static RenderDevice* Find(int id);
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Resize(int width, int height) = 0;

    // Fills the clip rectangle (or the whole target) with the colour, replacing what was there.
    virtual void Clear(const Color& color) = 0;
    virtual void SetClip(const std::optional<DeviceRect>& clip) = 0;
    // Alpha-blended triangles; texture may be null for plain colour.
    virtual void DrawTriangles(const DeviceTexture* texture, const DeviceVertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // Whether the current target keeps a depth buffer. Then opaque triangles are drawn
    // nearest first with DrawTrianglesDepth, so that each pixel is shaded once; without
    // one they are drawn in the painter's order like the rest.
    virtual bool hasDepthBuffer() const { return false; }
    // Resets the depth buffer inside the clip rectangle (or everywhere) to the far plane.
    virtual void ClearDepth() {}
    // As DrawTriangles, but a pixel is drawn only where its depth (one value per vertex,
    // interpolated across the screen; smaller is nearer) is no farther than the depth
    // buffer's, which then takes it. Without a depth buffer the depths are ignored.
    virtual void DrawTrianglesDepth(const DeviceTexture* texture, const DeviceVertex* vertices,
                                    const float* depths, int vertexCount, const int* indices,
                                    int indexCount) {
        (void)depths;
        DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
    }
    // RGBA pixels, rows from the top.
    virtual std::shared_ptr<DeviceTexture> CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual std::shared_ptr<DeviceTexture> CreateTarget(int width, int height) = 0;
    // Draws into the target from now on; null draws to the screen again.
    virtual void SetTarget(const DeviceTexture* target) = 0;
    // The current target's pixels as RGBA rows from the top.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    virtual void Present() = 0;

    // Runs job(0) .. job(count - 1), each once, and returns when all are done: on the
    // calling thread, or spread over the threads that parallelism() counts.
    virtual void RunParallel(int count, const std::function<void(int)>& job) {
        for (int i = 0; i < count; ++i) job(i);
    }
    virtual int parallelism() const { return 1; }

private:
    int _id;
};

}  // namespace engine
