/*
 * Registers the pause menu as a Menu and exposes its empty button handler by name.
 */
#include "game/screens/battle/MenuInGamePause.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuInGamePause) {
    type.BaseType<Menu>();
    type.Method("ButtonAct_pause", &MenuInGamePause::ButtonAct_pause);
}

}  // namespace QXPackage::Vorlane
