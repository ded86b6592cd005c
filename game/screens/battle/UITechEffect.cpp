/*
 * Fills one row's icon, name and description from a shared tech effect; a null effect is stored,
 * but leaves the widgets as they were.
 */
#include "game/screens/battle/UITechEffect.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/TechEffect.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UITechEffect) {}

void UITechEffect::Init(std::shared_ptr<TechEffect> effect) {
    _effect = std::move(effect);
    if (!_effect) return;
    if (_icon) _icon->sprite = _effect->Icon();
    if (_tName) _tName->SetText(_effect->Name());
    if (_tDesc) _tDesc->SetText(_effect->Desc());
}

}  // namespace QXPackage::Vorlane
