/*
 * Registers VirtualCamera for reflection; the empty body declares no base type.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(engine::VirtualCamera) {}
