/*
 * Makes Quit callable by name through reflection and forwards it to the Android bridge.
 */
#include "framework/ui/AppQuit.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/services/AndroidBridge.h"

namespace QXPackage {

ENGINE_REFLECT(AppQuit) {
    type.StaticMethod("Quit", &AppQuit::Quit);
}

void AppQuit::Quit() {
    engine::AndroidBridge::Exit();
}

}  // namespace QXPackage
