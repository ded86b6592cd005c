/*
 * Keeps the text settings and the sprite atlases that rich text names. Both load on first request,
 * and the sprite lookup reads its folder and default name from the current settings. Reloading the
 * settings leaves registered atlases alone.
 */
#include "engine/text/TextSettings.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/text/SpriteAssetLibrary.h"

namespace engine {
namespace {

std::shared_ptr<TextSettings>& Loaded() {
    static std::shared_ptr<TextSettings> s;
    return s;
}

struct Library {
    std::map<std::string, std::shared_ptr<SpriteAtlas>> registered;
    // Names already warned about, so a label laid out repeatedly logs once.
    std::set<std::string> missing;
};

Library& L() {
    static Library l;
    return l;
}

}  // namespace

ENGINE_REFLECT(TextSettings) {}

// Falls back to default settings when no resource loads. The reference should not be kept across
// Reload, which lets go of the object.
const TextSettings& TextSettings::Current() {
    auto& s = Loaded();
    if (!s) {
        if (Resources::Exists("TextSettings")) s = Resources::Load<TextSettings>("TextSettings");
        if (!s) s = std::make_shared<TextSettings>();
    }
    return *s;
}

void TextSettings::Reload() {
    Loaded().reset();
}

void SpriteAssetLibrary::Register(const std::string& name, std::shared_ptr<SpriteAtlas> atlas) {
    L().registered[name] = std::move(atlas);
}

std::shared_ptr<SpriteAtlas> SpriteAssetLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = L().registered.find(name);
    if (it != L().registered.end()) return it->second;
    std::string path = TextSettings::Current().spriteAssetFolder + "/" + name;
    if (Resources::Exists(path))
        if (auto atlas = Resources::Load<SpriteAtlas>(path)) return atlas;
    // Only the warning is remembered; the lookup itself runs again each time, so an atlas
    // registered later is found.
    if (L().missing.insert(name).second) Log::Warningf("no sprite asset named '{}' for rich text", name);
    return nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteAssetLibrary::Default() {
    return Find(TextSettings::Current().defaultSpriteAsset);
}

void SpriteAssetLibrary::Clear() {
    L() = Library{};
}

}  // namespace engine
