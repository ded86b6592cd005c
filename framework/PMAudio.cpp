/*
 * Starts the sound and finishes in the same call, without waiting for the sound to end.
 */
#include "framework/PMAudio.h"

#include "framework/Audio.h"

namespace QXPackage {

ENGINE_REFLECT(PMAudio) {
    engine::RegisterFsmAction(type);
}

void PMAudio::OnEnter() {
    Audio::PlayOneShot(audioName, volume);
    Finish();
}

}  // namespace QXPackage
