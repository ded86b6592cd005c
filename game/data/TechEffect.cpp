/*
 * Looks up an effect card's texts on every call, so nothing localised is stored in the card
 * itself.
 */
#include "game/data/TechEffect.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"

namespace QXPackage::Vorlane {

std::string TechEffect::Name() const {
    return Localization::Get("te-" + _id);
}

std::string TechEffect::Desc() const {
    return Localization::Get("ted-" + _id);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::TechEffect) {}
