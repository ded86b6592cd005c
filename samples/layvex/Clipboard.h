// A copied transform: world and local pose, and the rectangle values of a UI
// object. _path is the object's name for a single copy, or its path below the
// copied top object for a hierarchy copy.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "samples/layvex/AttribureFilter.h"
#include "samples/layvex/SpaceType.h"

namespace engine {
class Transform;
}

namespace Quenby::Layvex {

class Clipboard {
public:
    static constexpr std::string_view ClassName = "Quenby.Layvex.Clipboard";

    std::string _path;
    glm::vec3 _position{0}, _rotation{0}, _scale{1};
    glm::vec3 _localPosition{0}, _localRotation{0}, _localScale{1};
    bool _isRect = false;
    glm::vec2 _anchordMin{0}, _anchorMax{0};
    glm::vec3 _anchoredPos{0};
    glm::vec2 _sizeDelta{0}, _pivot{0};
    engine::Ref<engine::Transform> _srcTransform;

    Clipboard() = default;
    // Records both the world and the local values, whatever space says.
    Clipboard(std::string path, engine::Transform* t, SpaceType space);

    // Writes the record onto t; a null filter writes everything. A failure logs "Paste Error!".
    void PasteTransform(engine::Transform* t, SpaceType space, const AttribureFilter* filter) const;

    bool operator==(const Clipboard& o) const = default;
};

}  // namespace Quenby::Layvex
