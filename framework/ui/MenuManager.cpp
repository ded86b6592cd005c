#include "framework/ui/MenuManager.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::MenuManager) {}
