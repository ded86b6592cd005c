#include "framework/ui/ModalNormal.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::ModalNormal) {}
