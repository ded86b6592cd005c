/*
 * Plays the arrival sound, and adds the effect particle only if _endPtc is set.
 */
#include "game/units/PtcAttractPair.h"

#include "framework/Audio.h"

namespace QXPackage::Vorlane {

void PtcAttractPair::OnEndParticle() {
    Audio::PlayOneShot("exp");
    if (_endPtc) _endPtc->Emit(1);
}

}  // namespace QXPackage::Vorlane
