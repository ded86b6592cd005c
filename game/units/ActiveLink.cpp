/*
 * Registers ActiveLink for reflection; its behaviour is inline in the header.
 */
#include "game/units/ActiveLink.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::ActiveLink) {}
