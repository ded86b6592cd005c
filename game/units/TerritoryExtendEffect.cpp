/*
 * Covers the hex rings around a centre with effect objects, in a routine that spreads the first
 * pass over time. Init stores its arguments and calls EmitEffect, at once or by name after the
 * delay. EmitEffect reads the stored fields when it runs, so a delayed start uses the values of
 * the latest Init.
 */
#include "game/units/TerritoryExtendEffect.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Model.h"
#include "game/data/GameState.h"
#include "game/data/PrefGame.h"
#include "game/units/HexGrid.h"

namespace QXPackage::Vorlane {

void TerritoryExtendEffect::Init(glm::vec3 centerPos, int32_t innerRadius, int32_t newHexaInnerRadius,
                                 int32_t outterRadius, int32_t groupIndex, float startDelay) {
    _centerPos = centerPos;
    _innerRadius = innerRadius;
    _newHexaInnerRadius = newHexaInnerRadius;
    _outterRadius = outterRadius;
    _groupIndex = groupIndex;
    _startDelay = startDelay;
    // A delayed call, apart from the ring sequences: a second delayed Init
    // still emits after the first one has started.
    if (startDelay != 0)
        Invoke("EmitEffect", startDelay);
    else
        EmitEffect();
}

void TerritoryExtendEffect::EmitEffect() {
    // Only one run lives at a time; the objects an interrupted run left are destroyed when the new
    // one begins.
    StopAllRoutines();
    StartRoutine(
        MakeTerritoryOpen(_centerPos, _innerRadius, _newHexaInnerRadius, _outterRadius, _groupIndex));
}

void TerritoryExtendEffect::TestEffect() {
    if (_testAnchor) _centerPos = _testAnchor->position();
    EmitEffect();
}

engine::Routine TerritoryExtendEffect::MakeTerritoryOpen(glm::vec3 centerPos, int32_t innerRadius,
                                                         int32_t newHexaInnerRadius, int32_t outterRadius,
                                                         int32_t groupIndex) {
    if (_aEffect)
        for (auto* child : std::vector<engine::Transform*>(_aEffect->children()))
            engine::Destroy(child->sceneObject());
    int32_t colour = 0;
    if (auto state = ModelStable<GameState>::Instance();
        state && groupIndex >= 0 && size_t(groupIndex) < state->_teamColorIndex.size())
        colour = state->_teamColorIndex[size_t(groupIndex)];
    if (colour < 0 || size_t(colour) >= _effs.size()) {
        engine::Log::Warning("TerritoryExtendEffect: no effects for team colour " + std::to_string(colour) +
                             (_effs.empty() ? " (none authored)" : ", using colour 0"));
        if (_effs.empty()) co_return;
        colour = 0;
    }
    // This reference is held across the waits below, so _effs must not be resized during a run.
    const auto& templates = _effs[size_t(colour)]._oEff;
    auto tuning = Pref<PrefGame>::Instance();
    float radius = tuning ? tuning->_gridRadius : 1.0f;
    // Column and row spacing of the cells. For radius 1, w is about 1.732 and h about 1.5, so cell
    // q = 1, r = 2 lies about 3.464 along x and 3 along z from the centre.
    float w = radius * 0.86602557f * 2.0f;
    float h = radius * 0.8660254f * 0.86602545f / 0.49999997f;
    auto& random = engine::Random::Shared();
    for (int k = 0; k < 2; ++k) {
        for (int32_t i = innerRadius; i <= outterRadius; ++i) {
            auto cells = HexGrid::GetHexesAtDistance(i);
            // Number of cells laid before the one that triggers a pause. With a factor of 1.5,
            // ring 2 gives 3, and the count drops below zero on the fourth cell, so the wait comes
            // after every four. It starts afresh on each ring.
            float repeat = std::nearbyint(_repeatFactor * float(i));
            while (!cells.empty()) {
                // Picks a random cell and takes it out of the list, so a ring fills in shuffled
                // order with no cell used twice in a pass.
                int index = random.Range(0, int(cells.size()));
                auto [q, r] = cells[size_t(index)];
                cells.erase(cells.begin() + index);
                // The second effect appears only in the second pass and from newHexaInnerRadius
                // outwards. A missing template skips the object, but the cell still counts towards
                // the pause.
                size_t kind = k == 1 && i >= newHexaInnerRadius ? 1 : 0;
                if (kind < templates.size() && templates[kind] && _aEffect) {
                    auto* eff = engine::Instantiate(templates[kind].get(), _aEffect.get());
                    eff->transform()->setPosition(glm::vec3(w * float(q) + w * float(r) * 0.5f + centerPos.x,
                                                            centerPos.y, h * float(r) + centerPos.z));
                    eff->transform()->setLocalScale(glm::vec3(1));
                }
                if (k == 0) {
                    repeat -= 1;
                    if (repeat < 0) {
                        repeat = std::nearbyint(_repeatFactor * float(i));
                        co_await engine::WaitSeconds(_interval);
                    }
                }
            }
        }
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::TerritoryExtendEffect) {
    using T = QXPackage::Vorlane::TerritoryExtendEffect;
    type.Method("EmitEffect", &T::EmitEffect);
    type.Method("TestEffect", &T::TestEffect);
}
