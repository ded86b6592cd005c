/*
 * Hands the event name stored in the component to the static FsmEntity::SendEvent, through a
 * method registered for reflection.
 */
#include "game/screens/frontend/TestFsmEvent.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(TestFsmEvent) {
    type.Method("SendEventToFsm", &TestFsmEvent::SendEventToFsm);
}

void TestFsmEvent::SendEventToFsm() {
    FsmEntity::SendEvent(_event);
}

}  // namespace QXPackage::Vorlane
