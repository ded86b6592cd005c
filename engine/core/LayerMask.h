// The 32 object layers by name. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from the start; the game
// names the others (SetLayerName) before it looks them up.
#pragma once

#include <string>
#include <vector>

namespace engine {

class LayerMask {
public:
    static constexpr int LayerCount = 32;

    // The layer of that exact name, or -1 when no layer has it.
    static int NameToLayer(const std::string& name);
    // The name of a layer; "" for unnamed layers and numbers outside 0 to 31.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // The bit mask of the named layers; unknown names add nothing.
    static int GetMask(const std::vector<std::string>& names);
    static void ResetNames();
};

}  // namespace engine
