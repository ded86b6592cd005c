/*
 * Steps through the pages of _state with a counter that restarts at -1 on enable, so the first
 * OpenPage selects page 0.
 */
#include "game/screens/common/StepPage.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void StepPage::OnEnable() {
    _index = -1;
    _state.Select(-1);
}

void StepPage::OpenPage() {
    _index += 1;
    _state.Select(_index);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::StepPage) {
    using T = QXPackage::Vorlane::StepPage;
    type.Method("OpenPage", &T::OpenPage);
}
