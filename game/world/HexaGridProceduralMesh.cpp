/*
 * Registers the hex floor mesh component with the engine's type registry.
 */
#include "game/world/HexaGridProceduralMesh.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::HexaGridProceduralMesh) {}
