/*
 * Logs logString at info level on entry, even when it is empty.
 */
#include "framework/PMLog.h"

#include "engine/core/Log.h"

namespace QXPackage {

ENGINE_REFLECT(PMLog) {
    engine::RegisterFsmAction(type);
}

void PMLog::OnEnter() {
    engine::Log::Info(logString);
    Finish();
}

}  // namespace QXPackage
