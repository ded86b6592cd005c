// A sound for a particle born within the last 0.01 s (see ParticleSoundOption).
#pragma once

#include <string_view>

#include "game/units/ParticleSoundOption.h"

namespace QXPackage::Vorlane {

class ParticleEmitOption : public ParticleSoundOption {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ParticleEmitOption";

protected:
    bool Due(const engine::Particle& p) const override {
        return p.remainingLifetime > p.startLifetime - 0.01f;
    }
    void Played(engine::Particle& p) const override { p.remainingLifetime = p.startLifetime - 0.01f; }
};

}  // namespace QXPackage::Vorlane
