/*
 * Keeps one process-wide pair of maps from engine textures to their device copies: plain textures
 * by address and grey flag, render textures by instance id. Get serves both: it uploads a plain
 * texture when the stored copy is out of date, but only looks up a render texture, whose target
 * has to be made by Target first. Prune and Clear let go of the stored device copies, and
 * RenderTexture::ReadPixels goes through the same target map to find what to read.
 */
#include "engine/render/TextureCache.h"

#include <map>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/TextureLoader.h"

namespace engine {
namespace {

struct Entry {
    // Weak, so the cache does not keep an engine texture alive; the device copy is held until the
    // entry is replaced, pruned or cleared.
    std::weak_ptr<const Texture> source;
    uint32_t revision = 0;
    std::shared_ptr<DeviceTexture> device;
};

struct TargetEntry {
    Ref<const RenderTexture> source;
    std::shared_ptr<DeviceTexture> device;
};

struct Cache {
    std::map<std::pair<const Texture*, bool>, Entry> textures;
    std::map<int, TargetEntry> targets;  // by instance id
};

Cache& C() {
    static Cache c;
    return c;
}

// Takes a weighted sum per pixel, rounded by the added 0.5, and keeps alpha: pure red (255, 0, 0)
// gives 76.245 + 0.5, cut to 76.
std::vector<uint8_t> Gray(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out(rgba.size());
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        auto l = uint8_t(0.299f * rgba[i] + 0.587f * rgba[i + 1] + 0.114f * rgba[i + 2] + 0.5f);
        out[i] = out[i + 1] = out[i + 2] = l;
        out[i + 3] = rgba[i + 3];
    }
    return out;
}

}  // namespace

ENGINE_REFLECT(RenderTexture) {
    type.BaseType<Texture>();
}

std::shared_ptr<DeviceTexture> TextureCache::Get(RenderDevice& device,
                                                 const std::shared_ptr<Texture>& texture, bool gray) {
    if (!texture) return nullptr;
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture.get())) {
        auto it = C().targets.find(rt->instanceId());
        if (it != C().targets.end() && it->second.device && it->second.device->deviceId == device.id())
            return it->second.device;
        return nullptr;
    }
    auto key = std::make_pair(static_cast<const Texture*>(texture.get()), gray);
    auto it = C().textures.find(key);
    if (it != C().textures.end()) {
        Entry& e = it->second;
        // The key is a bare address, which a new texture may take over from a destroyed one; the
        // expired source shows that even when the revisions match.
        if (!e.source.expired() && e.revision == texture->revision && e.device &&
            e.device->deviceId == device.id())
            return e.device;
    }
    if (!TextureLoader::EnsurePixels(*texture)) return nullptr;
    Entry e;
    e.source = texture;
    // Read after EnsurePixels, which raises the revision when it loads a file; the earlier value
    // would make the next Get upload again.
    e.revision = texture->revision;
    e.device = gray ? device.CreateTexture(texture->width, texture->height, Gray(texture->pixels).data())
                    : device.CreateTexture(texture->width, texture->height, texture->pixels.data());
    C().textures[key] = e;
    return e.device;
}

std::shared_ptr<DeviceTexture> TextureCache::Target(RenderDevice& device, const RenderTexture& texture) {
    auto& e = C().targets[texture.instanceId()];
    e.source = &texture;
    if (!e.device || e.device->deviceId != device.id() || e.device->width != texture.width ||
        e.device->height != texture.height)
        e.device = device.CreateTarget(texture.width, texture.height);
    return e.device;
}

RenderDevice* TextureCache::TargetDevice(const RenderTexture& texture) {
    auto it = C().targets.find(texture.instanceId());
    if (it == C().targets.end() || !it->second.device) return nullptr;
    return RenderDevice::Find(it->second.device->deviceId);
}

void TextureCache::Prune() {
    std::erase_if(C().textures, [](const auto& kv) { return kv.second.source.expired(); });
    std::erase_if(C().targets, [](const auto& kv) {
        return !kv.second.source || !kv.second.device || !RenderDevice::Find(kv.second.device->deviceId);
    });
}

void TextureCache::Clear() {
    C() = Cache{};
}

bool RenderTexture::ReadPixels() {
    RenderDevice* device = TextureCache::TargetDevice(*this);
    if (!device) return false;
    auto target = TextureCache::Target(*device, *this);
    device->SetTarget(target.get());
    int w = 0, h = 0;
    bool ok = device->ReadPixels(pixels, w, h);
    device->SetTarget(nullptr);
    return ok;
}

}  // namespace engine
