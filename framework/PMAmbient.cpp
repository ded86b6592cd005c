/*
 * Starts the ambient change and finishes in the same call, so the action does not last as long as
 * the fade.
 */
#include "framework/PMAmbient.h"

#include "framework/Audio.h"

namespace QXPackage {

ENGINE_REFLECT(PMAmbient) {
    engine::RegisterFsmAction(type);
}

void PMAmbient::OnEnter() {
    Audio::PlayAmbient(ambientName, 0.5f);
    Finish();
}

}  // namespace QXPackage
