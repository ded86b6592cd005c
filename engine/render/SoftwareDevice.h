// The headless backend: SDL's software renderer drawing into a surface in
// memory. Needs no display and no video driver; writes PNG screenshots.
// Triangles drawn on the screen surface go through its own filler
// (SoftwareRaster), which keeps a copy of each texture's pixels for it, and
// a depth buffer for the opaque triangles; render targets are left to SDL.
// Its triangles are queued and filled when the picture is needed (present,
// read-back, or before SDL draws on the surface), in bands of rows on worker
// threads; every pixel comes out the same whatever the number of threads.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SdlDevice.h"

struct SDL_Surface;

namespace engine {

class SoftwareDevice : public SdlDevice {
public:
    SoftwareDevice(int width, int height);
    ~SoftwareDevice() override;

    int width() const override { return _width; }
    int height() const override { return _height; }
    void Resize(int width, int height) override;
    void Present() override { Finish(); }
    void Clear(const Color& color) override;
    void SetTarget(const DeviceTexture* target) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    // Threads that fill the queued triangles (1: all on the calling thread). The
    // default is the machine's hardware threads, at most 8, or <prefix>_RASTER_THREADS.
    void SetThreads(int threads);
    int threads() const { return _threads; }
    // On the filling threads, which are idle until the next fill.
    void RunParallel(int count, const std::function<void(int)>& job) override;
    int parallelism() const override { return _threads; }
    // Fills everything queued so far.
    void Finish();
    // The pixels the last fill drew: all of the surface, or the parts that changed since the queue before.
    size_t filledPixels() const { return _filledPixels; }
    // Writes the screen surface as a PNG file; false (with a log line) on failure.
    bool SavePng(const std::string& path) const;
    bool valid() const { return renderer() != nullptr; }
    void DrawTriangles(const DeviceTexture* texture, const DeviceVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    bool hasDepthBuffer() const override;
    void ClearDepth() override;
    void DrawTrianglesDepth(const DeviceTexture* texture, const DeviceVertex* vertices, const float* depths,
                            int vertexCount, const int* indices, int indexCount) override;
    std::shared_ptr<DeviceTexture> CreateTexture(int width, int height, const uint8_t* rgba) override;

private:
    struct Pixels {
        std::weak_ptr<DeviceTexture> texture;
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::vector<uint32_t> argb;
        uint64_t serial = 0;  // no two textures of this device share one
    };
    uint64_t _nextTextureSerial = 1;
    const Pixels* PixelsOf(const DeviceTexture* texture);
    std::unordered_map<const DeviceTexture*, Pixels> _pixels;

    std::vector<float> _depth;  // one per pixel of the screen surface, rows of the surface's pitch
    // The pixels whose depth may be nearer than the far plane: depth-tested triangles have
    // drawn there since those pixels were last cleared. A clear resets only these.
    DeviceRect _depthDrawn;
    void MarkDepthDrawn(const DeviceVertex* vertices, int vertexCount, const DeviceRect& clip);
    // Queued work: triangles (ranges of the arrays below), colour and depth clears, each with its clip.
    struct Command {
        bool clearDepth = false;
        bool fill = false;  // the clip takes the colour, replacing what was there
        uint32_t colour = 0;
        const Pixels* texels = nullptr;
        DeviceRect clip;
        bool depthTested = false;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        DeviceRect asked;  // a depth clear's clip as asked for, before it shrinks to what was drawn
    };
    std::vector<Command> _queue;
    std::vector<DeviceVertex> _queuedVertices;
    std::vector<float> _queuedDepths;
    std::vector<int> _queuedIndices;
    // The picture after a queue's opening run, kept while the run comes back the same
    // from one fill to the next (the floor under a still camera): the run opens with a
    // colour clear of the whole surface, which makes the pixels after it depend on its
    // commands alone, and goes on with colour and depth clears, then triangles without
    // the depth test, up to the first depth-tested triangle or a colour clear after a
    // triangle. A run that came back is filled once more and its pixels kept; from the
    // third time on they are copied instead of filled.
    struct Opening {
        std::vector<Command> commands;
        std::vector<uint64_t> textures;  // the serial of each command's texels (0: none)
        std::vector<DeviceVertex> vertices;
        std::vector<int> indices;
        DeviceRect drawn;              // the pixels its triangles may reach
        std::vector<uint32_t> pixels;  // those pixels after the run, rows of drawn's width
        bool kept = false;
    };
    enum class OpeningUse { Fill, Keep, Copy };
    Opening _opening;
    size_t OpeningLength() const;
    bool SameOpening(size_t length) const;
    void StoreOpening(size_t length);
    void FillRows(int rowBegin, int rowEnd, size_t opening, OpeningUse use);
    void OpeningPixels(int rowBegin, int rowEnd, OpeningUse use);
    bool ClipOnSurface(DeviceRect& clip) const;
    // The last queue filled, kept with its arrays while the surface and the depth buffer
    // still hold what it left there. A queue that opens with a colour clear of the whole
    // surface and clears the whole depth buffer before its first depth-tested triangle
    // leaves each pixel as the commands that reach it say, whatever was there before. The
    // next such queue is compared with the kept one piece by piece (a clear, a triangle);
    // only the tiles that a piece reaches which is not in both, in the same order among
    // the rest, are filled again. Every other pixel would come out as it is.
    struct Piece {
        uint64_t hash = 0;
        uint32_t command = 0;
        uint32_t index = 0;  // of a triangle's first index
        DeviceRect bounds;   // the pixels it may reach
    };
    struct Kept {
        bool valid = false;
        std::vector<Command> commands;
        std::vector<uint64_t> textures;  // the serial of each command's texels (0: none)
        std::vector<DeviceVertex> vertices;
        std::vector<float> depths;
        std::vector<int> indices;
        std::vector<Piece> pieces;
        bool piecesMade = false;
        int backOff = 0, skip = 0;  // queues to fill whole before comparing again
    };
    Kept _kept;
    size_t _filledPixels = 0;
    std::vector<Piece> _pieces;
    std::vector<uint8_t> _dirtyTiles;
    std::vector<int> _windowOfTile;
    std::vector<DeviceRect> _windows;
    std::vector<std::vector<uint32_t>> _windowPieces;
    bool _piecesMade = false;  // _pieces are those of the queue
    bool SelfContained() const;
    void MakePieces(const std::vector<Command>& commands, const std::vector<DeviceVertex>& vertices,
                    const std::vector<float>& depths, const std::vector<int>& indices,
                    const std::vector<uint64_t>& textures, std::vector<Piece>& pieces) const;
    bool SamePiece(const Piece& a, const Piece& b) const;
    // Fills only what changed since the kept queue; false when that cannot be told or does not pay.
    bool FillChanged();
    void FillWindow(size_t window);
    void KeepQueue(bool selfContained);
    int _threads = 1;
    class Workers;
    std::unique_ptr<Workers> _workers;
    void Raster(const DeviceTexture* texture, const DeviceVertex* vertices, const float* depths,
                int vertexCount, const int* indices, int indexCount);
    void Create(int width, int height);
    void Destroy();
    SDL_Surface* _surface = nullptr;
    int _width = 0, _height = 0;
};

}  // namespace engine
