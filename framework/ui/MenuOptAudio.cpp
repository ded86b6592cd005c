/*
 * The four menu events all end in Play, where an empty name means silence.
 */
#include "framework/ui/MenuOptAudio.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"

namespace QXPackage {

ENGINE_REFLECT(MenuOptAudio) {}

void MenuOptAudio::Play(const std::string& name) {
    if (!name.empty()) Audio::PlayOneShot(name, 0);
}

}  // namespace QXPackage
