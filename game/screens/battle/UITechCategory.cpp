/*
 * Writes the localised name for the category id into the header each time it is enabled.
 */
#include "game/screens/battle/UITechCategory.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/Tech.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UITechCategory) {}

void UITechCategory::OnEnable() {
    if (_tName) _tName->SetText(Tech::GetCategoryName(_categoryId));
}

}  // namespace QXPackage::Vorlane
