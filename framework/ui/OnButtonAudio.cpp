/*
 * Plays soundName when the click listener added by the base class calls ButtonAct.
 */
#include "framework/ui/OnButtonAudio.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"

namespace QXPackage {

ENGINE_REFLECT(OnButtonAudio) {
    type.BaseType<OnButtonAction>();
}

void OnButtonAudio::ButtonAct() {
    Audio::PlayOneShot(soundName, 0);
}

}  // namespace QXPackage
