#include "game/screens/frontend/ModalNotEnoughCredit.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::ModalNotEnoughCredit) {}
