/*
 * Gives the registry a shared copy of _sky, so that reference does not depend on this component's
 * lifetime.
 */
#include "game/units/LoadSkyBox.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/world/RegistSkyBox.h"

namespace QXPackage::Vorlane {

void LoadSkyBox::Start() {
    RegistSkyBox::Instance()->LoadAsyncSky(std::make_shared<engine::AssetReference>(_sky));
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::LoadSkyBox) {}
