// Registers the two particle-sound options.
#include "engine/reflect/TypeRegistry.h"
#include "game/units/ParticleEmitOption.h"
#include "game/units/ParticleEndOption.h"

// Each option names ParticleSoundOption as its base, whose own registration in turn names
// UpdatableBehaviour, so the reflected types form one chain.
ENGINE_REFLECT(QXPackage::Vorlane::ParticleEmitOption) {
    type.BaseType<QXPackage::Vorlane::ParticleSoundOption>();
}
ENGINE_REFLECT(QXPackage::Vorlane::ParticleEndOption) {
    type.BaseType<QXPackage::Vorlane::ParticleSoundOption>();
}
