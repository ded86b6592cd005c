/*
 * Passes its object's switching on to MenuCamControl, and does nothing while that has no instance.
 */
#include "game/units/ShakeCam.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/screens/battle/MenuCamControl.h"

namespace QXPackage::Vorlane {

void ShakeCam::OnEnable() {
    if (auto* cam = MenuCamControl::Instance()) cam->ShakeCam();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ShakeCam) {}
