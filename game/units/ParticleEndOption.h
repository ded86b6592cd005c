// A sound for a particle in its last 0.1 s (see ParticleSoundOption).
#pragma once

#include <string_view>

#include "game/units/ParticleSoundOption.h"

namespace QXPackage::Vorlane {

class ParticleEndOption : public ParticleSoundOption {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ParticleEndOption";

protected:
    bool Due(const engine::Particle& p) const override {
        return p.remainingLifetime > 0 && p.remainingLifetime < 0.1f;
    }
    void Played(engine::Particle& p) const override { p.remainingLifetime = 0; }
};

}  // namespace QXPackage::Vorlane
