/*
 * Shows hits by going round _pools, with _useIndex as the next slot. OnEnable hides the flashes
 * and starts the round again, OnCollision shows one, and the test methods feed OnCollision from
 * _testPos, once or in a loop.
 */
#include "game/units/ShieldComp.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void ShieldComp::OnEnable() {
    _useIndex = 0;
    for (auto& flash : _pools)
        if (flash) flash->sceneObject()->SetActive(false);
}

void ShieldComp::OnCollision(glm::vec3 pos) {
    if (_pools.empty()) return;
    if (_useIndex < 0 || size_t(_useIndex) >= _pools.size()) _useIndex = 0;
    if (auto& flash = _pools[size_t(_useIndex)]) {
        // A flash that is still showing must go off first, or switching it on would change
        // nothing.
        flash->sceneObject()->SetActive(false);
        flash->sceneObject()->SetActive(true);
        flash->LookAt(pos);
    }
    // The index moves on past an empty slot too; with three slots it runs 0, 1, 2, 0.
    _useIndex = (_useIndex + 1) % int32_t(_pools.size());
}

void ShieldComp::TestShield() {
    if (_testPos) OnCollision(_testPos->position());
}

void ShieldComp::TestShieldRepeat() {
    StartRoutine(RepeatFlashes());
}

engine::Routine ShieldComp::RepeatFlashes() {
    auto& random = engine::Random::Shared();
    // The loop has no count and ends once _testPos is unset or gone.
    while (_testPos) {
        glm::vec3 dir{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // A vector of almost no length cannot be normalized, so a fixed direction replaces it.
        if (glm::dot(dir, dir) < 1e-6f) dir = {0, 0, 1};
        OnCollision(_testPos->position() + glm::normalize(dir) * 10.0f);
        co_await engine::WaitSeconds(random.Range(0.05f, 0.15f));
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ShieldComp) {
    using T = QXPackage::Vorlane::ShieldComp;
    type.Method("TestShield", &T::TestShield);
    type.Method("TestShieldRepeat", &T::TestShieldRepeat);
}
