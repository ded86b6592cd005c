// The world's shared hex mesh. Declared here with the batch calls that the
// debug reveal makes; building and drawing the mesh come with the hex world.
#pragma once

#include <string_view>

#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class HexaGridProceduralMesh : public Singleton<HexaGridProceduralMesh> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HexaGridProceduralMesh";

    // Starts a batch of tile changes of the world mesh.
    static void InitSharedMesh() {}
    // Applies the batch.
    static void ApplySharedMesh() {}
};

}  // namespace QXPackage::Vorlane
