/*
 * Hands the event name to FsmEntity's static sender and reports done right away.
 */
#include "framework/ui/TuaFsmEvent.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(TuaFsmEvent) {}

void TuaFsmEvent::Next(EndCallback endCallback) {
    FsmEntity::SendEvent(eventName);
    Report(endCallback);
}

}  // namespace QXPackage
