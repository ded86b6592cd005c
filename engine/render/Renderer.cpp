/*
 * Runs frames on the attached device and keeps the overlay passes drawn over them. A render-phase
 * hook calls RenderFrame, which matches the application's screen to the device, clears it, draws
 * the sorted cameras from one shared collection of drawables, then runs the overlays and presents.
 * Device id, overlays and triangle count live in one static state.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/ComponentScan.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// The id in the key keeps overlays of equal order apart and runs them in the order they were
// added. A device id of 0 means none is attached.
struct State {
    int deviceId = 0;
    std::map<std::pair<int, int>, std::function<void(DrawList&)>> overlays;  // (order, id)
    int nextOverlay = 1;
    size_t triangles = 0;
};

State& S() {
    static State s;
    return s;
}

void FollowScreen(RenderDevice& d) {
    if (d.width() != Application::screenWidth() || d.height() != Application::screenHeight())
        Application::SetScreen(d.width(), d.height(), Application::dpi());
}

size_t DrawCamera(RenderDevice& device, Camera& cam, const SceneRenderer::Drawables& d) {
    int w = device.width(), h = device.height();
    std::shared_ptr<DeviceTexture> target;
    // A target texture's size replaces the screen's; one without a positive size, or with no
    // device texture, draws nothing and counts 0.
    if (cam.targetTexture) {
        if (cam.targetTexture->width <= 0 || cam.targetTexture->height <= 0) return 0;
        target = TextureCache::Target(device, *cam.targetTexture);
        if (!target) return 0;
        device.SetTarget(target.get());
        w = target->width;
        h = target->height;
    }
    size_t n;
    {
        DrawList list(device);
        n = SceneRenderer::RenderCamera(list, cam, w, h, d);
    }
    if (target) device.SetTarget(nullptr);
    return n;
}

[[maybe_unused]] const bool g_renderHook =
    Runtime::AddStandingHook(FramePhase::Render, 0, [] { Renderer::RenderFrame(); });

}  // namespace

void Renderer::SetDevice(RenderDevice* device) {
    S().deviceId = device ? device->id() : 0;
    if (device) FollowScreen(*device);
}

RenderDevice* Renderer::device() {
    return S().deviceId ? RenderDevice::Find(S().deviceId) : nullptr;
}

void Renderer::RenderFrame() {
    RenderDevice* device = Renderer::device();
    if (!device) return;
    FollowScreen(*device);
    TextureCache::Prune();
    device->SetTarget(nullptr);
    device->SetClip(std::nullopt);
    device->Clear(Color::Black());
    auto drawables = SceneRenderer::Drawables::Collect();
    auto cameras = ComponentScan::Find<Camera>();
    // Textures come before the screen cameras that may show them. Depths 5 (texture), 0 and -1
    // (screen) run as 5, -1, 0; equal depths keep the order they were found in.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    size_t triangles = 0;
    for (auto* cam : cameras) triangles += DrawCamera(*device, *cam, drawables);
    S().triangles = triangles;
    {
        DrawList list(*device);
        // Loops over a copy, so a pass can add or remove overlays without upsetting the iteration;
        // the change shows from the next frame.
        auto overlays = S().overlays;
        for (auto& [key, pass] : overlays) {
            pass(list);
            list.Flush();
        }
        list.SetClip(std::nullopt);
    }
    device->Present();
}

void Renderer::Render(Camera& camera) {
    RenderDevice* device = Renderer::device();
    if (!device) return;
    DrawCamera(*device, camera, SceneRenderer::Drawables::Collect());
}

int Renderer::AddOverlay(int order, std::function<void(DrawList&)> pass) {
    int id = S().nextOverlay++;
    S().overlays[{order, id}] = std::move(pass);
    return id;
}

void Renderer::RemoveOverlay(int id) {
    std::erase_if(S().overlays, [id](const auto& kv) { return kv.first.second == id; });
}

size_t Renderer::trianglesLastFrame() {
    return S().triangles;
}

}  // namespace engine
