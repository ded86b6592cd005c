/*
 * Routes the object's lifecycle events to Play, which skips empty names and hands the rest to
 * Audio.
 */
#include "framework/AudioPlayOnEvent.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"

namespace QXPackage {

void AudioPlayOnEvent::Awake() {
    _tr = transform();
}
void AudioPlayOnEvent::Start() {
    Play(startAudio);
}
void AudioPlayOnEvent::OnEnable() {
    Play(onEnableAudio);
}
void AudioPlayOnEvent::OnDisable() {
    Play(onDisableAudio);
}
void AudioPlayOnEvent::OnDestroy() {
    Play(onDestroyAudio);
}

void AudioPlayOnEvent::Play(const std::string& name) {
    if (name.empty()) return;
    // The spawned source stays behind at this position, so a sound begun on disable or destroy
    // does not depend on this object.
    if (_is3dAudio) {
        engine::Transform* t = _tr.get();
        Audio::PlayOneShotSpawning(name, t ? t->position() : glm::vec3(0));
    } else {
        Audio::PlayOneShot(name, 0);
    }
}

ENGINE_REFLECT(AudioPlayOnEvent) {}

}  // namespace QXPackage
