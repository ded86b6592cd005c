/*
 * Registers the option screen's button handler and turns its press into a flow event, without
 * closing the menu itself.
 */
#include "samples/sample/SampleMenuOption.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuOption) {
    type.BaseType<Menu>();
    type.Method("OnButtonBack", &SampleMenuOption::OnButtonBack);
}

void SampleMenuOption::OnButtonBack() {
    FsmEntity::SendEvent("BACK");
}

}  // namespace QXPackage::Sample
