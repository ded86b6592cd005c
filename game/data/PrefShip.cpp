/*
 * Looks a ship type's name up in the localisation texts, using its EnumText as the key.
 */
#include "game/data/PrefShip.h"

#include "framework/Localization.h"
#include "game/data/EnumText.h"

namespace QXPackage::Vorlane {

std::string PrefShip::_typeName() const {
    return Localization::Get(EnumText(_type));
}

}  // namespace QXPackage::Vorlane
