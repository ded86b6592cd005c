/*
 * Writes a log line, starts the music change and finishes in the same call, not waiting for the
 * fade.
 */
#include "framework/PMBGM.h"

#include "engine/core/Log.h"
#include "framework/Audio.h"

namespace QXPackage {

ENGINE_REFLECT(PMBGM) {
    engine::RegisterFsmAction(type);
}

void PMBGM::OnEnter() {
    engine::Log::Info("bgm load");
    Audio::PlayBgm(bgmName, 0.5f);
    Finish();
}

}  // namespace QXPackage
