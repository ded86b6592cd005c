// Gives an object a random turn between two sets of Euler angles when it is
// switched on (one random share for all three axes).
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace QXPackage::Vorlane {

class RandomTransform : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.RandomTransform";
    engine::Ref<engine::Transform> _aRotate;
    glm::vec3 _rot1{0};
    glm::vec3 _rot2{0};

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("_aRotate", _aRotate);
        v("_rot1", _rot1);
        v("_rot2", _rot2);
    }
};

}  // namespace QXPackage::Vorlane
