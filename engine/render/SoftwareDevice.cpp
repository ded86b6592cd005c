/*
 * Draws clears and triangles on the CPU into an SDL surface, but puts the work off until the
 * pixels are needed. Clears and draws are appended to a queue together with copies of their
 * vertices, depths and indices, and Finish carries the queue out. It first tries to compare the
 * queue with the one before, piece by piece, and to refill only the parts of the surface that
 * differ. Failing that it fills the whole surface in bands of rows, copying the queue's unchanged
 * opening from stored pixels where it can. This rests on the surface still holding what the
 * previous queue drew, so drawing that goes round the queue must call Finish first and then mark
 * the kept queue invalid.
 */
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
    // The thread that calls Run works too, so one thread fewer is started: Workers(4) starts
    // three.
    explicit Workers(int threads) {
        for (int i = 1; i < threads; ++i) _threads.emplace_back([this] { Loop(); });
    }
    // The flag is set under the mutex so that a thread which has just tested its wait condition
    // cannot miss the wake-up. The joins let jobs in progress end before the mutex and condition
    // variables go.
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
            // Only the address is kept. The caller's function stays alive long enough because Run
            // does not return before the last job is done. These fields describe a single run, so
            // runs must not overlap.
            _job = &job;
            _count = count;
            _done = 0;
            _next = 0;
            // Sleeping threads compare this number with the last one they saw, which tells a new
            // run from a spurious wake-up.
            ++_generation;
        }
        _wake.notify_all();
        Work();
        std::unique_lock lock(_mutex);
        // The wait is on finished jobs, not claimed ones: when the last number is taken, other
        // threads may still be busy with theirs. A count of zero passes at once.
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
                // A thread that wakes after the run has ended finds a null job here and goes back
                // to sleep.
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
        // Starts equal to the first value of _generation, so a new thread sleeps until a run is
        // posted. One that starts late sees a different number and joins in straight away.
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
    // The threads are started in the constructor's body, not in an initialiser, because they use
    // the members declared below, which must exist by then.
    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake, _finished;
    const std::function<void(int)>* _job = nullptr;
    int _count = 0, _next = 0, _done = 0;
    uint64_t _generation = 0;
    bool _stop = false;
};

namespace {

// The environment setting wins when it is a number of at least 1, capped at 64. Text such as "abc"
// reads as 0 and falls through to the hardware count, which may itself be reported as 0 when
// unknown; the clamp turns that into 1.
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
    // Queued work is carried out before the threads that may fill it are replaced.
    Finish();
    _threads = std::max(1, threads);
    _workers = _threads > 1 ? std::make_unique<Workers>(_threads) : nullptr;
}

// Without workers the jobs run in order on the calling thread. With workers they run at once and
// in no fixed order, so jobs must not depend on one another.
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
    // One pixel is one 32-bit word with alpha in the top byte, the layout in which Clear packs its
    // colours.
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
    // The depth rows use the surface's pitch, in pixels, so that one index finds both a pixel and
    // its depth. Infinity is the far plane.
    _depth.assign(size_t(_surface->pitch / 4) * size_t(_height), std::numeric_limits<float>::infinity());
    // The new depth is untouched, and the stored opening and kept queue describe pixels of the
    // former surface, so all three start afresh.
    _depthDrawn = {};
    _opening = {};
    _kept = {};
}

// The queue is carried out first because its commands point into the texture copies in _pixels.
void SoftwareDevice::Destroy() {
    Finish();
    _pixels.clear();
    _depth.clear();
    // Read before Release, then destroyed ahead of the surface it draws onto.
    SDL_Renderer* r = renderer();
    Release();
    if (r) SDL_DestroyRenderer(r);
    if (_surface) SDL_FreeSurface(_surface);
    _surface = nullptr;
}

void SoftwareDevice::Resize(int width, int height) {
    if (width == _width && height == _height) return;
    // This also empties _pixels, so PixelsOf finds nothing for textures created before the change
    // of size.
    Destroy();
    Create(width, height);
}

// Beside the SDL texture a copy of the texels is kept for the software filler to read. A texture
// created without pixels gets no copy, and Raster hands its triangles to SDL.
std::shared_ptr<DeviceTexture> SoftwareDevice::CreateTexture(int width, int height, const uint8_t* rgba) {
    auto texture = SdlDevice::CreateTexture(width, height, rgba);
    if (texture && rgba) {
        // Queued triangles may still read the copies of textures that are gone: those are
        // dropped (which keeps the table small) only with nothing queued, and a copy is
        // written over in place only after the queue is filled.
        if (_queue.empty())
            std::erase_if(_pixels, [](const auto& kv) { return kv.second.texture.expired(); });
        else if (_pixels.count(texture.get()))
            Finish();
        Pixels& p = _pixels[texture.get()];
        p.texture = texture;
        // Identifies these contents when queues are compared. The address would not do, as a later
        // texture can be given the same one.
        p.serial = _nextTextureSerial++;
        p.width = width;
        p.height = height;
        p.rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
        SoftwareRaster::Pack(rgba, width, height, p.argb);
    }
    return texture;
}

// The table is keyed by address, so the weak pointer is checked as well: a texture without a copy
// that took over the address of a dead one must not get the old texels.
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

// The depth buffer belongs to the screen surface, so there is none while a render target is set.
bool SoftwareDevice::hasDepthBuffer() const {
    return _surface && renderer() && !currentTarget() && !SDL_MUSTLOCK(_surface) && !_depth.empty();
}

namespace {

// Rectangles that only touch give the empty rectangle: {0,0,10,10} and {5,5,10,10} give {5,5,5,5},
// but {0,0,10,10} and {10,0,5,5} give {}.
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
    // The bounds start inside out. If no corner is finite they stay so, and the test after the
    // loop returns an empty rectangle.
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
    // The far edges are rounded up and then moved one further. With a wide clip, corners at x 2.3
    // and 5.6 give x0 = 2 and x1 = 7, that is columns 2 to 6.
    int x0 = inClip(std::floor(minX), clip.x, clip.x + clip.width),
        x1 = inClip(std::ceil(maxX), clip.x, clip.x + clip.width) + 1;
    int y0 = inClip(std::floor(minY), clip.y, clip.y + clip.height),
        y1 = inClip(std::ceil(maxY), clip.y, clip.y + clip.height) + 1;
    return Intersection({x0, y0, x1 - x0, y1 - y0}, clip);
}

// The smallest rectangle around both. An empty one is passed over, since its zero origin would
// otherwise stretch the result to the corner of the surface.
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

// A depth clear carries two rectangles: asked is what the caller wanted and serves to compare
// queues, while clip is the part that really has to be written.
void SoftwareDevice::ClearDepth() {
    if (!hasDepthBuffer()) return;
    Command c;
    c.clearDepth = true;
    c.clip = currentClip().value_or(DeviceRect{0, 0, _width, _height});
    if (!ClipOnSurface(c.clip)) return;
    c.asked = c.clip;
    // Outside the drawn rectangle the depth is at the far plane already.
    const DeviceRect cleared = Intersection(c.clip, _depthDrawn);
    // A clear of the whole surface is queued even when there is nothing to clear:
    // it tells the kept queue's comparison that every depth is at the far plane.
    if (Empty(cleared) && !SameRect(c.asked, DeviceRect{0, 0, _width, _height})) return;
    // The drawn rectangle shrinks only when the clear covers all of it.
    if (SameRect(cleared, _depthDrawn)) _depthDrawn = {};
    // With depth drawn in {10,10,50,50}, a clear of {0,0,100,100} writes only {10,10,50,50} and
    // leaves nothing drawn. A clear of {0,0,30,30} writes {10,10,20,20}, and the drawn rectangle
    // stays whole.
    c.clip = cleared;
    _queue.push_back(c);
}

// Widens the rectangle outside which the depth is known to be at the far plane. ClearDepth skips
// whatever lies outside, so a depth-tested draw has to be recorded here, and too large a rectangle
// is harmless where too small a one is not.
void SoftwareDevice::MarkDepthDrawn(const DeviceVertex* vertices, int vertexCount, const DeviceRect& clip) {
    _depthDrawn = Union(_depthDrawn, PixelBounds(vertices, size_t(std::max(vertexCount, 0)), clip));
}

// Cuts the clip to the surface. Commands are queued only after this succeeds, which is why the
// fill loops can index rows and columns from a clip without checking. On false the clip is left as
// it was.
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
    // Without a usable depth buffer the triangles are still drawn, simply in the order they come.
    Raster(texture, vertices, hasDepthBuffer() ? depths : nullptr, vertexCount, indices, indexCount);
}

// Queues the triangles when the software filler can draw them and otherwise passes them to SDL, as
// for a render target or a texture without a copy of its texels.
void SoftwareDevice::Raster(const DeviceTexture* texture, const DeviceVertex* vertices, const float* depths,
                            int vertexCount, const int* indices, int indexCount) {
    const Pixels* texels = texture ? PixelsOf(texture) : nullptr;
    if (!_surface || currentTarget() || (texture && !texels) || SDL_MUSTLOCK(_surface)) {
        // The queue draws on the screen surface alone: a render target does not wait for it.
        if (!currentTarget()) {
            Finish();
            // SDL is about to change the surface outside the queue, so the kept queue no longer
            // accounts for its pixels and must not be compared against.
            _kept.valid = false;
        }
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
    // Indices are stored as given, relative to the command's own first vertex. If 4 vertices are
    // queued already, index 0 of this draw means queued vertex 4.
    c.firstVertex = _queuedVertices.size();
    c.vertexCount = size_t(vertexCount);
    c.firstIndex = _queuedIndices.size();
    c.indexCount = size_t(indexCount);
    _queuedVertices.insert(_queuedVertices.end(), vertices, vertices + vertexCount);
    if (depths) {
        MarkDepthDrawn(vertices, vertexCount, c.clip);
        // Depths must sit at the same positions as their vertices, but draws without depth add
        // none. After 4 such vertices the list is padded to 4 entries, so that the next draw's
        // depths begin at 4.
        _queuedDepths.resize(c.firstVertex);
        _queuedDepths.insert(_queuedDepths.end(), depths, depths + vertexCount);
    }
    _queuedIndices.insert(_queuedIndices.end(), indices, indices + indexCount);
    _queue.push_back(c);
}

// Carries out the queue in order, but writes only rows from rowBegin up to rowEnd. Calls for
// separate bands therefore share no pixel or depth and can run at once; the queue itself is only
// read.
void SoftwareDevice::FillRows(int rowBegin, int rowEnd, size_t opening, OpeningUse use) {
    const size_t pitch = size_t(_surface->pitch / 4);
    for (size_t i = 0; i < _queue.size(); ++i) {
        const Command& c = _queue[i];
        // The first `opening` commands have had their turn here, and nothing later has painted
        // over them yet. With no opening the length is 0 and the use is Fill, which makes the call
        // do nothing.
        if (i == opening) OpeningPixels(rowBegin, rowEnd, use);
        // Clears are carried out even when the opening is copied, because the copy covers only the
        // rectangle its triangles reached and holds no depth.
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
    // An opening as long as the queue is not met inside the loop, so its pixels are dealt with
    // here.
    if (opening == _queue.size()) OpeningPixels(rowBegin, rowEnd, use);
}

// Copy moves the stored pixels onto the surface and Keep moves them the other way, in both cases
// only for the rows of this band. The store is packed without pitch: if the drawn rectangle begins
// at y 20, surface row 25 is stored row 5.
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

// Finds how many leading commands can be replaced by stored pixels: a clear of the whole surface,
// then triangles without depth. A clear, a depth clear, 300 flat triangles and then a depth-tested
// draw give 3, as 900 indices reach the minimum of 768. With fewer the result is 0.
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
        // Depth-tested triangles leave depths behind as well, and the opening stores colours
        // alone.
        if (c.depthTested) break;
        drawn = true;
        indices += c.indexCount;
    }
    // Copying pays only for a good number of triangles.
    constexpr size_t kFewestTriangles = 256;
    return indices >= 3 * kFewestTriangles ? i : 0;
}

// Compares the start of the queue with the stored opening, commands first as the cheap test, then
// the geometry. Equal positions and counts in the commands ensure that the two blocks of vertices
// and indices line up.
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

// Stores what the opening consists of but not yet its pixels. Those are taken only when the next
// whole fill meets the same opening, so one that differs each time costs no pixel copies.
void SoftwareDevice::StoreOpening(size_t length) {
    Opening& o = _opening;
    o.commands.assign(_queue.begin(), _queue.begin() + std::ptrdiff_t(length));
    o.textures.clear();
    size_t vertices = 0, indices = 0;
    o.drawn = {};
    for (Command& c : o.commands) {
        // The serial stands in for the texel pointer, which is cleared below because the stored
        // commands can outlive the texture.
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

namespace {

// Side in pixels of the square tiles in which changes are tracked.
constexpr int kTile = 16;

// Multiplication carries differences only towards the high bits. The shift brings them back down
// to the low bits, which choose the slot in the table of kept pieces.
uint64_t Mix(uint64_t h, uint64_t word) {
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

template <class T>
uint64_t MixBytes(uint64_t h, const T& value) {
    static_assert(sizeof(T) % 4 == 0);
    uint32_t words[sizeof(T) / 4];
    std::memcpy(words, &value, sizeof(T));
    for (uint32_t w : words) h = Mix(h, w);
    return h;
}

// Compares representation, not value: 0.0 and -0.0 count as different, while two NaNs with the
// same bits count as equal.
template <class T>
bool SameBits(const T& a, const T& b) {
    uint32_t wa[sizeof(T) / 4], wb[sizeof(T) / 4];
    std::memcpy(wa, &a, sizeof(T));
    std::memcpy(wb, &b, sizeof(T));
    uint32_t differ = 0;
    for (size_t i = 0; i < sizeof(T) / 4; ++i) differ |= wa[i] ^ wb[i];
    return differ == 0;
}

// Two numbers share one word. Going through 32 bits unsigned stops a negative y from spreading its
// sign over x.
uint64_t MixRect(uint64_t h, const DeviceRect& r) {
    return Mix(Mix(h, uint64_t(uint32_t(r.x)) << 32 | uint32_t(r.y)),
               uint64_t(uint32_t(r.width)) << 32 | uint32_t(r.height));
}

}  // namespace

// Tells whether the queue's picture depends on nothing drawn before it: it must begin by painting
// the whole surface, and depth-tested triangles must come after a depth clear asked for the whole
// surface. Only such a queue can be compared with the next, because it alone accounts for the
// pixels it leaves.
bool SoftwareDevice::SelfContained() const {
    const DeviceRect whole{0, 0, _width, _height};
    if (_queue.empty() || !_queue[0].fill || !SameRect(_queue[0].clip, whole)) return false;
    for (const Command& c : _queue) {
        if (c.clearDepth && SameRect(c.asked, whole)) return true;
        if (!c.fill && !c.clearDepth && c.depthTested) return false;
    }
    return true;
}

// Breaks commands into pieces in drawing order: one for each clear and one for each triangle that
// can reach a pixel. The lists are passed in so that it serves the current and the kept queue
// alike; texture serials come separately because kept commands have lost their texel pointers.
void SoftwareDevice::MakePieces(const std::vector<Command>& commands,
                                const std::vector<DeviceVertex>& vertices, const std::vector<float>& depths,
                                const std::vector<int>& indices, const std::vector<uint64_t>& textures,
                                std::vector<Piece>& pieces) const {
    pieces.clear();
    for (size_t ci = 0; ci < commands.size(); ++ci) {
        const Command& c = commands[ci];
        Piece p;
        p.command = uint32_t(ci);
        if (c.fill || c.clearDepth) {
            // A depth clear sets the far plane everywhere it was asked for: outside the part
            // it shrank to, the depth is there already.
            const DeviceRect& r = c.fill ? c.clip : c.asked;
            // The numbers 1, 2 and 3 at the start of the hash keep clears, depth clears and
            // triangles apart.
            p.hash = MixRect(Mix(c.fill ? 1 : 2, c.colour), r);
            p.bounds = r;
            pieces.push_back(p);
            continue;
        }
        const uint64_t head = MixRect(Mix(Mix(3, textures[ci]), c.depthTested ? 1 : 0), c.clip);
        const DeviceVertex* v = vertices.data() + c.firstVertex;
        for (size_t t = 0; t + 2 < c.indexCount; t += 3) {
            const int* idx = indices.data() + c.firstIndex + t;
            bool inRange = true;
            for (int k = 0; k < 3; ++k) inRange = inRange && idx[k] >= 0 && size_t(idx[k]) < c.vertexCount;
            if (!inRange) continue;  // the filler does not draw it
            const DeviceVertex corners[3] = {v[idx[0]], v[idx[1]], v[idx[2]]};
            p.bounds = PixelBounds(corners, 3, c.clip);
            // Triangles wholly outside the clip make no piece, so their movement does not count as
            // a change.
            if (Empty(p.bounds)) continue;
            uint64_t h = head;
            // The hash covers the corners themselves, not their positions in the lists, so a
            // triangle still matches when others are added or removed before it.
            for (const DeviceVertex& corner : corners) h = MixBytes(h, corner);
            if (c.depthTested)
                for (int k = 0; k < 3; ++k) h = MixBytes(h, depths[c.firstVertex + size_t(idx[k])]);
            p.hash = h;
            // This position counts from the start of the whole index list, whereas the indices
            // found there still count from the command's first vertex.
            p.index = uint32_t(c.firstIndex + t);
            pieces.push_back(p);
        }
    }
}

// The order of the arguments matters: a is looked up in the current queue and b in the kept one. A
// different hash settles the matter quickly, but equal hashes can be a collision, so the contents
// are compared too.
bool SoftwareDevice::SamePiece(const Piece& a, const Piece& b) const {
    if (a.hash != b.hash) return false;
    const Command &ca = _queue[a.command], &cb = _kept.commands[b.command];
    if (ca.fill != cb.fill || ca.clearDepth != cb.clearDepth) return false;
    if (ca.fill) return ca.colour == cb.colour && SameRect(ca.clip, cb.clip);
    if (ca.clearDepth) return SameRect(ca.asked, cb.asked);
    if (ca.depthTested != cb.depthTested || !SameRect(ca.clip, cb.clip) ||
        (ca.texels ? ca.texels->serial : 0) != _kept.textures[b.command])
        return false;
    for (size_t k = 0; k < 3; ++k) {
        const size_t va = ca.firstVertex + size_t(_queuedIndices[a.index + k]),
                     vb = cb.firstVertex + size_t(_kept.indices[b.index + k]);
        // Bit for bit: the filler is exact, so the same bits make the same pixels.
        if (!SameBits(_queuedVertices[va], _kept.vertices[vb])) return false;
        if (ca.depthTested && !SameBits(_queuedDepths[va], _kept.depths[vb])) return false;
    }
    return true;
}

// Brings the surface up to date by refilling only what differs from the kept queue. On false the
// caller must fill everything; the exits that return false come before any pixel is written, so
// nothing is left half done.
bool SoftwareDevice::FillChanged() {
    if (!_kept.valid) return false;
    // After a comparison that did not pay, the next few queues are filled whole unasked.
    if (_kept.skip > 0) {
        --_kept.skip;
        return false;
    }
    // The pause doubles with each comparison in a row that does not pay: 1 queue, then 2, 4 and so
    // on up to 64. A success sets it back to 0.
    auto giveUp = [this] {
        _kept.backOff = std::clamp(_kept.backOff * 2, 1, 64);
        _kept.skip = _kept.backOff;
        return false;
    };
    // The kept queue has no pieces yet if it was filled whole without being compared.
    if (!_kept.piecesMade) {
        MakePieces(_kept.commands, _kept.vertices, _kept.depths, _kept.indices, _kept.textures, _kept.pieces);
        _kept.piecesMade = true;
    }
    thread_local std::vector<uint64_t> serials;
    serials.clear();
    for (const Command& c : _queue) serials.push_back(c.texels ? c.texels->serial : 0);
    MakePieces(_queue, _queuedVertices, _queuedDepths, _queuedIndices, serials, _pieces);
    // Set even if the comparison is given up further on: the pieces are right for this queue, and
    // KeepQueue can pass them to the next comparison.
    _piecesMade = true;

    // The kept pieces by hash, in a table with open addressing.
    const std::vector<Piece>& old = _kept.pieces;
    // A power of two lets a mask pick the slot, and at least twice as many slots as pieces leaves
    // free ones to end each search. For 100 pieces the size grows from 16 to 256.
    size_t slots = 16;
    while (slots < old.size() * 2) slots *= 2;
    thread_local std::vector<uint32_t> table;
    constexpr uint32_t kNone = ~0u;
    table.assign(slots, kNone);
    for (uint32_t i = 0; i < old.size(); ++i) {
        size_t s = size_t(old[i].hash) & (slots - 1);
        while (table[s] != kNone) s = (s + 1) & (slots - 1);
        table[s] = i;
    }
    // Each new piece's match among the kept ones, then the longest run of matches in
    // the same order in both (patience sorting): those reach their pixels as before.
    const size_t n = _pieces.size();
    thread_local std::vector<int> match, previous, tails;
    match.assign(n, -1);
    // Of equal kept pieces (two depth clears of the whole surface), the first after the
    // last one matched, so that pieces that come twice keep their order.
    int last = -1;
    for (size_t i = 0; i < n; ++i) {
        // Most pieces follow the one before them as they did in the kept queue.
        if (last + 1 < int(old.size()) && SamePiece(_pieces[i], old[size_t(last + 1)])) {
            match[i] = ++last;
            continue;
        }
        // With equal kept pieces at 2 and 7 and the last match at 4, this picks 7. With the last
        // match at 7 it falls back to 2.
        int first = -1, after = -1;
        for (size_t s = size_t(_pieces[i].hash) & (slots - 1); table[s] != kNone; s = (s + 1) & (slots - 1)) {
            const int k = int(table[s]);
            if (!SamePiece(_pieces[i], old[size_t(k)])) continue;
            if (first < 0 || k < first) first = k;
            if (k > last && (after < 0 || k < after)) after = k;
        }
        match[i] = after >= 0 ? after : first;
        if (match[i] >= 0) last = match[i];
    }
    previous.assign(n, -1);
    tails.clear();
    // Matching alone is not enough: two overlapping triangles that swapped places are both still
    // present but give other pixels. Matches 0, 3, 1, 2 leave a run of three (0, 1, 2), and the
    // piece matched to 3 counts as changed.
    for (size_t i = 0; i < n; ++i) {
        if (match[i] < 0) continue;
        // Each tail is the new piece that ends a run of its length with the smallest match so far.
        // Looking for the first match not below this one makes runs strictly rising, so one kept
        // piece cannot serve two new ones.
        auto at = std::lower_bound(tails.begin(), tails.end(), match[i],
                                   [&](int tail, int value) { return match[size_t(tail)] < value; });
        previous[i] = at == tails.begin() ? -1 : *(at - 1);
        if (at == tails.end())
            tails.push_back(int(i));
        else
            *at = int(i);
    }
    thread_local std::vector<uint8_t> newStays, oldStays;
    newStays.assign(n, 0);
    oldStays.assign(old.size(), 0);
    // Follows the links back from the end of the longest run and marks its pieces as staying, on
    // both sides.
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[size_t(i)]) {
        newStays[size_t(i)] = 1;
        oldStays[size_t(match[size_t(i)])] = 1;
    }

    // Filling what changed pays when most of the pieces stayed.
    if ((n - tails.size()) * 4 > n) return giveUp();

    // The tiles that a piece which is not in both reaches.
    const int columns = (_width + kTile - 1) / kTile, rows = (_height + kTile - 1) / kTile;
    // The tile counts are rounded up: a width of 100 pixels takes 7 columns, the last reaching
    // past the edge.
    _dirtyTiles.assign(size_t(columns) * size_t(rows), 0);
    // The rectangle must not be empty and must lie on the surface, which holds for the bounds of
    // pieces. One from x 10 with width 10 marks columns 0 and 1.
    auto mark = [&](const DeviceRect& r) {
        for (int ty = r.y / kTile; ty <= (r.y + r.height - 1) / kTile; ++ty)
            std::fill_n(_dirtyTiles.begin() + std::ptrdiff_t(ty * columns + r.x / kTile),
                        (r.x + r.width - 1) / kTile - r.x / kTile + 1, uint8_t(1));
    };
    for (size_t i = 0; i < n; ++i)
        if (!newStays[i]) mark(_pieces[i].bounds);
    // A piece that has gone must have its place repainted too, so a triangle that moved marks both
    // where it was and where it is now.
    for (size_t i = 0; i < old.size(); ++i)
        if (!oldStays[i]) mark(old[i].bounds);
    const size_t dirty = size_t(std::count(_dirtyTiles.begin(), _dirtyTiles.end(), uint8_t(1)));
    // Filling most of the picture again in parts pays less than filling it whole.
    if (dirty * 2 > _dirtyTiles.size()) return giveUp();

    // Windows, in tiles: runs of changed tiles along each row of tiles, then joined where
    // they overlap or touch without taking in much more, so that a triangle is set up in
    // few of them. Windows never overlap: they are filled at once on several threads.
    _windows.clear();
    for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < columns;) {
            if (!_dirtyTiles[size_t(ty * columns + tx)]) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < columns && _dirtyTiles[size_t(ty * columns + tx)]) ++tx;
            _windows.push_back({first, ty, tx - first, 1});
        }
    auto area = [](const DeviceRect& r) { return r.width * r.height; };
    // A window that has grown may now reach others it did not reach before, so the passes go on
    // until one joins nothing.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < _windows.size(); ++a)
            for (size_t b = a + 1; b < _windows.size(); ++b) {
                const DeviceRect &ra = _windows[a], &rb = _windows[b];
                const DeviceRect both = Union(ra, rb);
                const bool overlap = !Empty(Intersection(ra, rb));
                // Growing one window by a tile on each side makes neighbours intersect, diagonal
                // ones included.
                const bool touch =
                    !Empty(Intersection({ra.x - 1, ra.y - 1, ra.width + 2, ra.height + 2}, rb));
                // Overlapping windows are joined whatever the cost, as they must end up separate.
                // Touching ones are joined if the result is at most a third larger than the two
                // together: 2x1 above 3x1, aligned at the left, gives 6 against 5 and joins, while
                // 1x1 above 3x1 gives 6 against 4 and does not.
                if (!overlap && !(touch && area(both) * 3 <= (area(ra) + area(rb)) * 4)) continue;
                _windows[a] = both;
                // The last window fills the gap, and stepping b back makes sure that it is
                // examined as well.
                _windows[b] = _windows.back();
                _windows.pop_back();
                joined = true;
                --b;
            }
    }
    _windowOfTile.assign(_dirtyTiles.size(), -1);
    size_t pixels = 0;
    for (size_t w = 0; w < _windows.size(); ++w) {
        DeviceRect& r = _windows[w];
        for (int ty = r.y; ty < r.y + r.height; ++ty)
            std::fill_n(_windowOfTile.begin() + std::ptrdiff_t(ty * columns + r.x), r.width, int(w));
        const int x0 = r.x * kTile, y0 = r.y * kTile;
        // The rectangle turns from tiles into pixels in place, cut at the surface's edge: tiles 5
        // and 6 on a width of 100 become x 80 with width 20.
        r = {x0, y0, std::min((r.x + r.width) * kTile, _width) - x0,
             std::min((r.y + r.height) * kTile, _height) - y0};
        pixels += size_t(area(r));
    }
    // Joining can take in unchanged tiles, so the filled area is checked again, now in pixels.
    if (pixels * 2 > size_t(_width) * size_t(_height)) return giveUp();
    // The list only grows, so that the inner lists keep their memory; just the first
    // _windows.size() entries are in use.
    if (_windowPieces.size() < _windows.size()) _windowPieces.resize(_windows.size());
    for (size_t w = 0; w < _windows.size(); ++w) _windowPieces[w].clear();
    // Each window's pieces in the queue's order.
    for (uint32_t i = 0; i < n; ++i) {
        // Unchanged pieces are listed too. A window is painted anew from the queue's first clear,
        // so whatever reaches it has to be drawn again.
        const DeviceRect& r = _pieces[i].bounds;
        for (int ty = r.y / kTile; ty <= (r.y + r.height - 1) / kTile; ++ty)
            for (int tx = r.x / kTile; tx <= (r.x + r.width - 1) / kTile; ++tx) {
                const int w = _windowOfTile[size_t(ty * columns + tx)];
                if (w < 0) continue;
                auto& list = _windowPieces[size_t(w)];
                // Pieces are added in rising order, so looking at the last entry is enough to list
                // a piece once even when it covers many tiles.
                if (list.empty() || list.back() != i) list.push_back(i);
            }
    }
    if (_workers && _windows.size() > 1)
        _workers->Run(int(_windows.size()), [this](int w) { FillWindow(size_t(w)); });
    else
        for (size_t w = 0; w < _windows.size(); ++w) FillWindow(w);
    _kept.backOff = 0;
    _filledPixels = pixels;
    return true;
}

// Draws one window's pieces in the queue's order, writing only inside the window. Windows do not
// overlap, so several calls can run at once without a lock.
void SoftwareDevice::FillWindow(size_t window) {
    const DeviceRect& r = _windows[window];
    const size_t pitch = size_t(_surface->pitch / 4);
    for (uint32_t i : _windowPieces[window]) {
        const Piece& p = _pieces[i];
        const Command& c = _queue[p.command];
        if (c.fill || c.clearDepth) {
            const DeviceRect part = Intersection(c.clip, r);
            for (int y = part.y; y < part.y + part.height; ++y) {
                const size_t at = size_t(y) * pitch + size_t(part.x);
                if (c.fill)
                    std::fill_n(static_cast<uint32_t*>(_surface->pixels) + at, part.width, c.colour);
                else
                    std::fill_n(_depth.data() + at, part.width, std::numeric_limits<float>::infinity());
            }
            continue;
        }
        RasterTarget target;
        target.pixels = static_cast<uint32_t*>(_surface->pixels);
        target.pitch = int(pitch);
        target.width = _width;
        target.height = _height;
        target.clip = c.clip;
        target.rowBegin = r.y;
        target.rowEnd = r.y + r.height;
        target.colBegin = r.x;
        target.colEnd = r.x + r.width;
        if (c.depthTested) target.depth = _depth.data();
        RasterTexture tex;
        if (c.texels) tex = {c.texels->rgba.data(), c.texels->width, c.texels->height, c.texels->argb.data()};
        // Exactly one triangle is drawn. Its indices start at the piece's own position, but the
        // vertices start at the command's first.
        SoftwareRaster::Draw(target, c.texels ? &tex : nullptr, _queuedVertices.data() + c.firstVertex,
                             int(c.vertexCount), _queuedIndices.data() + p.index, 3,
                             c.depthTested ? _queuedDepths.data() + c.firstVertex : nullptr);
    }
}

// Makes the queue just filled the one the next is compared with. The lists are swapped, not
// copied, so afterwards the queue holds the former kept contents, which Finish must clear.
void SoftwareDevice::KeepQueue(bool selfContained) {
    _kept.valid = selfContained;
    if (!selfContained) {
        // A queue that depends on earlier pixels is no use for comparison, so nothing of it is
        // stored.
        _kept.piecesMade = false;
        return;
    }
    _kept.commands.swap(_queue);
    _kept.vertices.swap(_queuedVertices);
    _kept.depths.swap(_queuedDepths);
    _kept.indices.swap(_queuedIndices);
    _kept.textures.clear();
    for (Command& c : _kept.commands) {
        _kept.textures.push_back(c.texels ? c.texels->serial : 0);
        c.texels = nullptr;  // the texture may go before the next queue is compared
    }
    // Pieces made while comparing this queue go along with it and need not be worked out again for
    // the next one.
    _kept.piecesMade = _piecesMade;
    if (_piecesMade) _kept.pieces.swap(_pieces);
    _piecesMade = false;
}

// Carries out what is queued and leaves the queue empty. The order is fixed: the comparison needs
// the former kept queue, so KeepQueue may replace it only afterwards. Without a surface the queue
// is simply dropped.
void SoftwareDevice::Finish() {
    if (_queue.empty()) return;
    const bool selfContained = _surface && SelfContained();
    _piecesMade = false;
    if (_surface && !(selfContained && FillChanged())) {
        _filledPixels = size_t(_width) * size_t(_height);
        const size_t opening = OpeningLength();
        OpeningUse use = OpeningUse::Fill;
        // An opening passes through three whole fills: the first stores its commands, the second
        // finds them equal and keeps the pixels, and from the third on the pixels are copied.
        if (opening > 0 && SameOpening(opening)) {
            use = _opening.kept ? OpeningUse::Copy : OpeningUse::Keep;
            // Sized here because the bands then write their own rows into it from several threads.
            _opening.pixels.resize(size_t(_opening.drawn.width) * size_t(_opening.drawn.height));
        } else if (opening > 0) {
            StoreOpening(opening);
        }
        // There are twice as many bands as threads, so a lower surface could not give each band a
        // row.
        if (!_workers || _height < 2 * _threads) {
            FillRows(0, _height, opening, use);
        } else {
            // Bands of rows, more of them than threads, so that a busy band does not hold up the rest.
            const int bands = _threads * 2;
            std::function<void(int)> band = [&](int k) {
                // One band ends where the next begins, so no row is missed or filled twice. With
                // height 100 and 6 bands, band 1 takes rows 16 to 32 and band 2 starts at 33.
                FillRows(_height * k / bands, _height * (k + 1) / bands, opening, use);
            };
            _workers->Run(bands, band);
        }
        // Set only once the bands are done, when the stored pixels are complete.
        if (use == OpeningUse::Keep) _opening.kept = true;
    }
    KeepQueue(selfContained);
    _queue.clear();
    _queuedVertices.clear();
    _queuedDepths.clear();
    _queuedIndices.clear();
}

void SoftwareDevice::Clear(const Color& color) {
    if (!_surface || !renderer() || currentTarget() || SDL_MUSTLOCK(_surface)) {
        if (!currentTarget()) {
            Finish();
            _kept.valid = false;
        }
        SdlDevice::Clear(color);
        return;
    }
    Command c;
    c.fill = true;
    auto byte = [](float f) { return uint32_t(f <= 0 ? 0 : f >= 1 ? 255 : int(f * 255.0f + 0.5f)); };
    // Packed as ARGB to match the surface. A component of 0.5 becomes 128, and values outside 0 to
    // 1 are held to 0 and 255.
    c.colour = byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
    c.clip = currentClip().value_or(DeviceRect{0, 0, _width, _height});
    if (!ClipOnSurface(c.clip)) return;
    // What SDL has waiting was asked for earlier and must reach the surface before this clear
    // does.
    SDL_RenderFlush(renderer());
    // Colour clears that this one paints over with nothing drawn between are dropped.
    while (!_queue.empty() && _queue.back().fill) {
        // Only a clear lying wholly inside the new one may go. A queued {0,0,50,50} is dropped
        // under {0,0,100,100}, but the larger one stays under the smaller, since part of it
        // remains visible.
        const DeviceRect& r = _queue.back().clip;
        if (r.x < c.clip.x || r.y < c.clip.y || r.x + r.width > c.clip.x + c.clip.width ||
            r.y + r.height > c.clip.y + c.clip.height)
            break;
        _queue.pop_back();
    }
    _queue.push_back(c);
}

void SoftwareDevice::SetTarget(const DeviceTexture* target) {
    // The queue stays: it draws on the screen surface alone, which SDL does not touch
    // while a render target is set.
    SdlDevice::SetTarget(target);
}

bool SoftwareDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    // With a render target set the queue can wait, as it concerns the screen surface alone.
    if (!currentTarget()) Finish();
    return SdlDevice::ReadPixels(rgba, width, height);
}

bool SoftwareDevice::SavePng(const std::string& path) const {
    if (!_surface) return false;
    // The image is written straight from the surface, so the queue has to be carried out first,
    // although saving is const for the caller.
    const_cast<SoftwareDevice*>(this)->Finish();
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Errorf("could not write the screenshot '{}': {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
