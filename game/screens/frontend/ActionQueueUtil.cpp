/*
 * Advances the popup queue when this object is disabled, at once if _delay is zero or less;
 * without a queue manager nothing happens.
 */
#include "game/screens/frontend/ActionQueueUtil.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/screens/frontend/ActionQueueManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ActionQueueUtil) {}

void ActionQueueUtil::OnDisable() {
    auto* queue = ActionQueueManager::Instance();
    if (!queue) return;
    if (_delay > 0)
        queue->ContinuAction(_delay);
    else
        queue->ContinuAction();
}

}  // namespace QXPackage::Vorlane
