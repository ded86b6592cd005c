// Registers the render module's data types and holds the render settings.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

namespace engine {

ENGINE_REFLECT(Texture) {}
ENGINE_REFLECT(Sprite) {}
ENGINE_REFLECT(SpriteAtlas) {}
ENGINE_REFLECT(Material) {}
ENGINE_REFLECT(Light) {}
ENGINE_REFLECT(MeshRenderer) {}
ENGINE_REFLECT(SpriteRenderer) {}
ENGINE_REFLECT(LineRenderer) {}
ENGINE_REFLECT(TextMesh) {}

// Gives this renderer a material of its own. The first call replaces the shared material with a
// copy, so edits made through the result leave other holders of the original as they were; later
// calls find the flag set and skip the copy.
std::shared_ptr<Material> LineRenderer::material() {
    if (!sharedMaterial) sharedMaterial = std::make_shared<Material>();
    if (!_ownMaterial) {
        sharedMaterial = std::make_shared<Material>(*sharedMaterial);
        _ownMaterial = true;
    }
    return sharedMaterial;
}

// Works like the line renderer's, but only slot 0 is copied: materials in further slots stay
// shared with whoever else holds them. An empty list first gets a default material, so that slot 0
// exists.
std::shared_ptr<Material> MeshRenderer::material() {
    if (materials.empty()) materials.push_back(std::make_shared<Material>());
    if (!_ownMaterial) {
        materials[0] = std::make_shared<Material>(*materials[0]);
        _ownMaterial = true;
    }
    return materials[0];
}

std::shared_ptr<Material> RenderSettings::skybox;
Color RenderSettings::ambientLight{0.2f, 0.2f, 0.25f, 1};
float RenderSettings::ambientIntensity = 1;
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1};
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0;
float RenderSettings::fogEndDistance = 300;
Ref<Light> RenderSettings::sun;

// Repeats the values of the initialisers above, so a new default has to be set in both places.
// With the skybox gone, cameras that clear to it use their own background colour.
void RenderSettings::Reset() {
    skybox.reset();
    ambientLight = {0.2f, 0.2f, 0.25f, 1};
    ambientIntensity = 1;
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0;
    fogEndDistance = 300;
    sun = nullptr;
}

}  // namespace engine
