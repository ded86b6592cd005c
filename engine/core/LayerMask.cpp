/*
 * Keeps one process-wide table of 32 layer names, filled with the defaults on first use. Lookups
 * walk it from layer 0, so a name given twice resolves to the lower number, and GetMask builds its
 * bits from those lookups.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::LayerCount> DefaultNames() {
    std::array<std::string, LayerMask::LayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names = DefaultNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold "", so with the default names an empty name would otherwise match layer
    // 3.
    if (name.empty()) return -1;
    for (int i = 0; i < LayerCount; ++i)
        if (Names()[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return "";
    return Names()[size_t(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) return;
    Names()[size_t(layer)] = std::move(name);
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    // With the default names, "Water" and "UI" give 16 | 32 = 48.
    unsigned mask = 0;
    for (auto& n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << unsigned(layer);
    return int(mask);
}

void LayerMask::ResetNames() {
    Names() = DefaultNames();
}

}  // namespace engine
