#include "framework/Audio.h"

namespace QXPackage {

engine::AudioSource* Audio::PlayOneShot(const std::string&, float, engine::AudioSource*) { return nullptr; }

}  // namespace QXPackage
