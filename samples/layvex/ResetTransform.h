// Puts the local position, rotation or scale of every given object back to the identity.
#pragma once

#include <vector>

namespace engine {
class SceneObject;
}

namespace Quenby::Layvex {

class ResetTransform {
public:
    using Objects = std::vector<engine::SceneObject*>;
    static void ResetPosition(const Objects& objs);
    static void ReseRotation(const Objects& objs);
    static void ResetScale(const Objects& objs);
    static void ResetAll(const Objects& objs);
};

}  // namespace Quenby::Layvex
