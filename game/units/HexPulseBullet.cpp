/*
 * Ends a pulse shot: a null mover means nothing was struck, so damage and impact are skipped. The
 * sound plays at the shot's own position, not at pos.
 */
#include "game/units/HexPulseBullet.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

void HexPulseBullet::DestroyBullet(glm::vec3 pos, GridMover* mover) {
    if (mover) {
        mover->GetDamage(atk, dealer.get(), pos, counterattack);
        SpawnImpact();
    }
    Audio::PlayOneShotSpawning("pulseEnd", transform()->position());
    Finish();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::HexPulseBullet) {
    type.BaseType<QXPackage::Vorlane::HexBullet>();
}
