// One stream of experience particles over the UI, from a world object (a new
// building) to another (its planet): where the particles start, where they are
// drawn to and where the arrival effect plays, with the stream's time left and
// the particles still to emit. A pair with no time left is free.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage::Vorlane {

class PtcAttractPair {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PtcAttractPair";
    engine::Ref<engine::Transform> _source;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::RectTransform> _targetAttact;
    engine::Ref<engine::RectTransform> _ptcSource;
    engine::Ref<engine::ParticleSystem> _ptc;
    engine::Ref<engine::RectTransform> _aEndPtc;
    engine::Ref<engine::ParticleSystem> _endPtc;
    float _duration = 0;
    int32_t _emitRemain = 0;

    // A streamed particle arrived: the "exp" sound and one particle of the arrival effect.
    void OnEndParticle();

    template <class V>
    void Fields(V& v) {
        v("_source", _source);
        v("_target", _target);
        v("_targetAttact", _targetAttact);
        v("_ptcSource", _ptcSource);
        v("_ptc", _ptc);
        v("_aEndPtc", _aEndPtc);
        v("_endPtc", _endPtc);
        v("_duration", _duration);
        v("_emitRemain", _emitRemain);
    }
};

}  // namespace QXPackage::Vorlane
