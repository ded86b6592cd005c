// One axis of a grid layout: its name ("x", "y" or "z"), whether it is used,
// the spacing and how many objects go along it.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace Quenby::Layvex {

class GridProp {
public:
    std::string _axisName;
    bool _useAxis = true;
    int _order = 0;
    float _interval = 1;
    float _fixedCount = 3;

    GridProp() = default;
    explicit GridProp(std::string axisName) : _axisName(std::move(axisName)) {}

    // "x" (1, 0, 0), "y" (0, 1, 0), any other name (0, 0, 1).
    static glm::vec3 Direction(const std::string& axisName) {
        if (axisName == "x") return {1, 0, 0};
        if (axisName == "y") return {0, 1, 0};
        return {0, 0, 1};
    }
};

}  // namespace Quenby::Layvex
