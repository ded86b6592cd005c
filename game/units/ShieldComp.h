// Shield flashes: a small ring of flash objects used in turn. Each hit restarts
// the next flash (deactivate, activate) turned towards where the hit came from.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

namespace QXPackage::Vorlane {

class ShieldComp : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShieldComp";

    std::vector<engine::Ref<engine::Transform>> _pools;
    engine::Ref<engine::Transform> _testPos;
    int32_t _useIndex = 0;

    void OnEnable() override;
    void OnCollision(glm::vec3 pos);
    void TestShield();
    void TestShieldRepeat();

    template <class V>
    void Fields(V& v) {
        v("_pools", _pools);
        v("_testPos", _testPos);
    }

private:
    engine::Routine RepeatFlashes();
};

}  // namespace QXPackage::Vorlane
