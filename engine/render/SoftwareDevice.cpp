#include "engine/render/SoftwareDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {

// A few threads that share out numbered jobs with the calling thread.
class SoftwareDevice::Workers {
public:
    explicit Workers(int threads) {
        for (int i = 1; i < threads; ++i) _threads.emplace_back([this] { Loop(); });
    }
    ~Workers() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        for (auto& t : _threads) t.join();
    }
    // Runs job(0) .. job(count - 1), each once, and returns when all are done.
    void Run(int count, const std::function<void(int)>& job) {
        {
            std::lock_guard lock(_mutex);
            _job = &job;
            _count = count;
            _done = 0;
            _next = 0;
            ++_generation;
        }
        _wake.notify_all();
        Work();
        std::unique_lock lock(_mutex);
        _finished.wait(lock, [&] { return _done >= _count; });
        _job = nullptr;
    }

private:
    void Work() {
        for (;;) {
            // A job is claimed together with the run it belongs to, so that a thread late
            // out of one run can never take a number of the next one with the old job.
            const std::function<void(int)>* job;
            int k;
            {
                std::lock_guard lock(_mutex);
                if (!_job || _next >= _count) return;
                job = _job;
                k = _next++;
            }
            (*job)(k);
            std::lock_guard lock(_mutex);
            if (++_done == _count) _finished.notify_all();
        }
    }
    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return _stop || _generation != seen; });
                if (_stop) return;
                seen = _generation;
            }
            Work();
        }
    }
    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake, _finished;
    const std::function<void(int)>* _job = nullptr;
    int _count = 0, _next = 0, _done = 0;
    uint64_t _generation = 0;
    bool _stop = false;
};

namespace {

int DefaultThreads() {
    if (const char* env = AppIdentity::Env("RASTER_THREADS")) {
        int n = std::atoi(env);
        if (n >= 1) return std::min(n, 64);
    }
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

}  // namespace

SoftwareDevice::SoftwareDevice(int width, int height) {
    Create(width, height);
    SetThreads(DefaultThreads());
}

SoftwareDevice::~SoftwareDevice() {
    Destroy();
}

void SoftwareDevice::SetThreads(int threads) {
    Finish();
    _threads = std::max(1, threads);
    _workers = _threads > 1 ? std::make_unique<Workers>(_threads) : nullptr;
}

void SoftwareDevice::RunParallel(int count, const std::function<void(int)>& job) {
    if (!_workers || count <= 1) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    _workers->Run(count, job);
}

void SoftwareDevice::Create(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) {
        Log::Errorf("could not create a {}x{} drawing surface: {}", _width, _height, SDL_GetError());
        return;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(_surface);
    if (!r) {
        Log::Errorf("could not create the software renderer: {}", SDL_GetError());
        return;
    }
    Attach(r);
    _depth.assign(size_t(_surface->pitch / 4) * size_t(_height), std::numeric_limits<float>::infinity());
    _depthDrawn = {};
    _opening = {};
}

void SoftwareDevice::Destroy() {
    Finish();
    _pixels.clear();
    _depth.clear();
    SDL_Renderer* r = renderer();
    Release();
    if (r) SDL_DestroyRenderer(r);
    if (_surface) SDL_FreeSurface(_surface);
    _surface = nullptr;
}

void SoftwareDevice::Resize(int width, int height) {
    if (width == _width && height == _height) return;
    Destroy();
    Create(width, height);
}

std::shared_ptr<DeviceTexture> SoftwareDevice::CreateTexture(int width, int height, const uint8_t* rgba) {
    auto texture = SdlDevice::CreateTexture(width, height, rgba);
    if (texture && rgba) {
        // Queued triangles may still read the copies about to be dropped.
        Finish();
        // Dropping the copies of textures that are gone keeps the table small.
        std::erase_if(_pixels, [](const auto& kv) { return kv.second.texture.expired(); });
        Pixels& p = _pixels[texture.get()];
        p.texture = texture;
        p.serial = _nextTextureSerial++;
        p.width = width;
        p.height = height;
        p.rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
        SoftwareRaster::Pack(rgba, width, height, p.argb);
    }
    return texture;
}

const SoftwareDevice::Pixels* SoftwareDevice::PixelsOf(const DeviceTexture* texture) {
    auto it = _pixels.find(texture);
    if (it == _pixels.end()) return nullptr;
    auto live = it->second.texture.lock();
    return live.get() == texture ? &it->second : nullptr;
}

void SoftwareDevice::DrawTriangles(const DeviceTexture* texture, const DeviceVertex* vertices,
                                   int vertexCount, const int* indices, int indexCount) {
    Raster(texture, vertices, nullptr, vertexCount, indices, indexCount);
}

bool SoftwareDevice::hasDepthBuffer() const {
    return _surface && renderer() && !currentTarget() && !SDL_MUSTLOCK(_surface) && !_depth.empty();
}

namespace {

DeviceRect Intersection(const DeviceRect& a, const DeviceRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Empty(const DeviceRect& r) {
    return r.width <= 0 || r.height <= 0;
}

// The pixels inside the clip that the filler may write for triangles with these corners:
// it writes only inside the pixel bounds of a triangle's corners, and corners that are
// not finite belong to triangles it does not draw.
DeviceRect PixelBounds(const DeviceVertex* vertices, size_t vertexCount, const DeviceRect& clip) {
    float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (size_t i = 0; i < vertexCount; ++i) {
        const DeviceVertex& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    if (!(minX <= maxX && minY <= maxY)) return {};
    // Clamped to the clip first, so that far-off corners do not overflow the integers.
    auto inClip = [](float f, int lo, int hi) { return int(std::clamp(f, float(lo), float(hi))); };
    int x0 = inClip(std::floor(minX), clip.x, clip.x + clip.width),
        x1 = inClip(std::ceil(maxX), clip.x, clip.x + clip.width) + 1;
    int y0 = inClip(std::floor(minY), clip.y, clip.y + clip.height),
        y1 = inClip(std::ceil(maxY), clip.y, clip.y + clip.height) + 1;
    return Intersection({x0, y0, x1 - x0, y1 - y0}, clip);
}

DeviceRect Union(const DeviceRect& a, const DeviceRect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SameRect(const DeviceRect& a, const DeviceRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void SoftwareDevice::ClearDepth() {
    if (!hasDepthBuffer()) return;
    Command c;
    c.clearDepth = true;
    c.clip = currentClip().value_or(DeviceRect{0, 0, _width, _height});
    if (!ClipOnSurface(c.clip)) return;
    // Outside the drawn rectangle the depth is at the far plane already.
    const DeviceRect cleared = Intersection(c.clip, _depthDrawn);
    if (Empty(cleared)) return;
    // The drawn rectangle shrinks only when the clear covers all of it.
    if (SameRect(cleared, _depthDrawn)) _depthDrawn = {};
    c.clip = cleared;
    _queue.push_back(c);
}

void SoftwareDevice::MarkDepthDrawn(const DeviceVertex* vertices, int vertexCount, const DeviceRect& clip) {
    _depthDrawn = Union(_depthDrawn, PixelBounds(vertices, size_t(std::max(vertexCount, 0)), clip));
}

bool SoftwareDevice::ClipOnSurface(DeviceRect& clip) const {
    int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
    int x1 = std::min(clip.x + clip.width, _width), y1 = std::min(clip.y + clip.height, _height);
    if (x1 <= x0 || y1 <= y0) return false;
    clip = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void SoftwareDevice::DrawTrianglesDepth(const DeviceTexture* texture, const DeviceVertex* vertices,
                                        const float* depths, int vertexCount, const int* indices,
                                        int indexCount) {
    Raster(texture, vertices, hasDepthBuffer() ? depths : nullptr, vertexCount, indices, indexCount);
}

void SoftwareDevice::Raster(const DeviceTexture* texture, const DeviceVertex* vertices, const float* depths,
                            int vertexCount, const int* indices, int indexCount) {
    const Pixels* texels = texture ? PixelsOf(texture) : nullptr;
    if (!_surface || currentTarget() || (texture && !texels) || SDL_MUSTLOCK(_surface)) {
        Finish();
        SdlDevice::DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (!renderer() || vertexCount <= 0 || indexCount <= 0) return;
    Command c;
    c.clip = currentClip().value_or(DeviceRect{0, 0, _width, _height});
    if (!ClipOnSurface(c.clip)) return;
    // What SDL has queued goes onto the surface first.
    SDL_RenderFlush(renderer());
    c.texels = texels;
    c.depthTested = depths != nullptr;
    c.firstVertex = _queuedVertices.size();
    c.vertexCount = size_t(vertexCount);
    c.firstIndex = _queuedIndices.size();
    c.indexCount = size_t(indexCount);
    _queuedVertices.insert(_queuedVertices.end(), vertices, vertices + vertexCount);
    if (depths) {
        MarkDepthDrawn(vertices, vertexCount, c.clip);
        _queuedDepths.resize(c.firstVertex);
        _queuedDepths.insert(_queuedDepths.end(), depths, depths + vertexCount);
    }
    _queuedIndices.insert(_queuedIndices.end(), indices, indices + indexCount);
    _queue.push_back(c);
}

void SoftwareDevice::FillRows(int rowBegin, int rowEnd, size_t opening, OpeningUse use) {
    const size_t pitch = size_t(_surface->pitch / 4);
    for (size_t i = 0; i < _queue.size(); ++i) {
        const Command& c = _queue[i];
        if (i == opening) OpeningPixels(rowBegin, rowEnd, use);
        if (c.fill) {
            int y0 = std::max(c.clip.y, rowBegin), y1 = std::min(c.clip.y + c.clip.height, rowEnd);
            for (int y = y0; y < y1; ++y) {
                uint32_t* row = static_cast<uint32_t*>(_surface->pixels) + size_t(y) * pitch;
                std::fill(row + c.clip.x, row + c.clip.x + c.clip.width, c.colour);
            }
            continue;
        }
        if (c.clearDepth) {
            int y0 = std::max(c.clip.y, rowBegin), y1 = std::min(c.clip.y + c.clip.height, rowEnd);
            for (int y = y0; y < y1; ++y) {
                float* row = _depth.data() + size_t(y) * pitch;
                std::fill(row + c.clip.x, row + c.clip.x + c.clip.width,
                          std::numeric_limits<float>::infinity());
            }
            continue;
        }
        // The opening's pixels are copied when it ends.
        if (i < opening && use == OpeningUse::Copy) continue;
        RasterTarget target;
        target.pixels = static_cast<uint32_t*>(_surface->pixels);
        target.pitch = int(pitch);
        target.width = _width;
        target.height = _height;
        target.clip = c.clip;
        target.rowBegin = rowBegin;
        target.rowEnd = rowEnd;
        if (c.depthTested) target.depth = _depth.data();
        RasterTexture tex;
        if (c.texels) tex = {c.texels->rgba.data(), c.texels->width, c.texels->height, c.texels->argb.data()};
        SoftwareRaster::Draw(target, c.texels ? &tex : nullptr, _queuedVertices.data() + c.firstVertex,
                             int(c.vertexCount), _queuedIndices.data() + c.firstIndex, int(c.indexCount),
                             c.depthTested ? _queuedDepths.data() + c.firstVertex : nullptr);
    }
    if (opening == _queue.size()) OpeningPixels(rowBegin, rowEnd, use);
}

void SoftwareDevice::OpeningPixels(int rowBegin, int rowEnd, OpeningUse use) {
    if (use == OpeningUse::Fill) return;
    const DeviceRect& r = _opening.drawn;
    const size_t pitch = size_t(_surface->pitch / 4);
    const int y0 = std::max(r.y, rowBegin), y1 = std::min(r.y + r.height, rowEnd);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = static_cast<uint32_t*>(_surface->pixels) + size_t(y) * pitch + size_t(r.x);
        uint32_t* kept = _opening.pixels.data() + size_t(y - r.y) * size_t(r.width);
        if (use == OpeningUse::Copy)
            std::copy(kept, kept + r.width, row);
        else
            std::copy(row, row + r.width, kept);
    }
}

size_t SoftwareDevice::OpeningLength() const {
    if (_queue.empty() || !_queue[0].fill || !SameRect(_queue[0].clip, DeviceRect{0, 0, _width, _height}))
        return 0;
    size_t i = 1, indices = 0;
    bool drawn = false;
    for (; i < _queue.size(); ++i) {
        const Command& c = _queue[i];
        if (c.clearDepth) continue;
        if (c.fill) {
            if (drawn) break;
            continue;
        }
        if (c.depthTested) break;
        drawn = true;
        indices += c.indexCount;
    }
    // Copying pays only for a good number of triangles.
    constexpr size_t kFewestTriangles = 256;
    return indices >= 3 * kFewestTriangles ? i : 0;
}

bool SoftwareDevice::SameOpening(size_t length) const {
    const Opening& o = _opening;
    if (o.commands.size() != length) return false;
    for (size_t i = 0; i < length; ++i) {
        const Command &a = _queue[i], &b = o.commands[i];
        if (a.clearDepth != b.clearDepth || a.fill != b.fill || a.colour != b.colour ||
            !SameRect(a.clip, b.clip) || a.depthTested != b.depthTested || a.firstVertex != b.firstVertex ||
            a.vertexCount != b.vertexCount || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount ||
            (a.texels ? a.texels->serial : 0) != o.textures[i])
            return false;
    }
    // Bit for bit: the filler is exact, so the same bits make the same pixels.
    return _queuedVertices.size() >= o.vertices.size() && _queuedIndices.size() >= o.indices.size() &&
           std::memcmp(_queuedVertices.data(), o.vertices.data(), o.vertices.size() * sizeof(DeviceVertex)) ==
               0 &&
           std::equal(o.indices.begin(), o.indices.end(), _queuedIndices.begin());
}

void SoftwareDevice::StoreOpening(size_t length) {
    Opening& o = _opening;
    o.commands.assign(_queue.begin(), _queue.begin() + std::ptrdiff_t(length));
    o.textures.clear();
    size_t vertices = 0, indices = 0;
    o.drawn = {};
    for (Command& c : o.commands) {
        o.textures.push_back(c.texels ? c.texels->serial : 0);
        c.texels = nullptr;
        if (c.fill || c.clearDepth) continue;
        vertices = std::max(vertices, c.firstVertex + c.vertexCount);
        indices = std::max(indices, c.firstIndex + c.indexCount);
        o.drawn = Union(o.drawn, PixelBounds(_queuedVertices.data() + c.firstVertex, c.vertexCount, c.clip));
    }
    o.vertices.assign(_queuedVertices.begin(), _queuedVertices.begin() + std::ptrdiff_t(vertices));
    o.indices.assign(_queuedIndices.begin(), _queuedIndices.begin() + std::ptrdiff_t(indices));
    o.pixels.clear();
    o.kept = false;
}

void SoftwareDevice::Finish() {
    if (_queue.empty()) return;
    if (_surface) {
        const size_t opening = OpeningLength();
        OpeningUse use = OpeningUse::Fill;
        if (opening > 0 && SameOpening(opening)) {
            use = _opening.kept ? OpeningUse::Copy : OpeningUse::Keep;
            _opening.pixels.resize(size_t(_opening.drawn.width) * size_t(_opening.drawn.height));
        } else if (opening > 0) {
            StoreOpening(opening);
        }
        if (!_workers || _height < 2 * _threads) {
            FillRows(0, _height, opening, use);
        } else {
            // Bands of rows, more of them than threads, so that a busy band does not hold up the rest.
            const int bands = _threads * 2;
            std::function<void(int)> band = [&](int k) {
                FillRows(_height * k / bands, _height * (k + 1) / bands, opening, use);
            };
            _workers->Run(bands, band);
        }
        if (use == OpeningUse::Keep) _opening.kept = true;
    }
    _queue.clear();
    _queuedVertices.clear();
    _queuedDepths.clear();
    _queuedIndices.clear();
}

void SoftwareDevice::Clear(const Color& color) {
    if (!_surface || !renderer() || currentTarget() || SDL_MUSTLOCK(_surface)) {
        Finish();
        SdlDevice::Clear(color);
        return;
    }
    Command c;
    c.fill = true;
    auto byte = [](float f) { return uint32_t(f <= 0 ? 0 : f >= 1 ? 255 : int(f * 255.0f + 0.5f)); };
    c.colour = byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
    c.clip = currentClip().value_or(DeviceRect{0, 0, _width, _height});
    if (!ClipOnSurface(c.clip)) return;
    SDL_RenderFlush(renderer());
    // Colour clears that this one paints over with nothing drawn between are dropped.
    while (!_queue.empty() && _queue.back().fill) {
        const DeviceRect& r = _queue.back().clip;
        if (r.x < c.clip.x || r.y < c.clip.y || r.x + r.width > c.clip.x + c.clip.width ||
            r.y + r.height > c.clip.y + c.clip.height)
            break;
        _queue.pop_back();
    }
    _queue.push_back(c);
}

void SoftwareDevice::SetTarget(const DeviceTexture* target) {
    Finish();
    SdlDevice::SetTarget(target);
}

bool SoftwareDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    Finish();
    return SdlDevice::ReadPixels(rgba, width, height);
}

bool SoftwareDevice::SavePng(const std::string& path) const {
    if (!_surface) return false;
    const_cast<SoftwareDevice*>(this)->Finish();
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Errorf("could not write the screenshot '{}': {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
