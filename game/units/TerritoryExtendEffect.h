// Lights up a team's new territory ring by ring around a planet: a first pass
// lays the rings outwards with short pauses, a second lays them all again at
// once, the new territory's rings with their own effect. Called by the world
// builder when a planet is taken and by a planet whose territory grows.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class TerritoryExtendEffect : public Singleton<TerritoryExtendEffect> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TerritoryExtendEffect";

    // The two cell effects of one team colour: [0] the ring walk, [1] the new territory.
    struct EffArray {
        static constexpr std::string_view ClassName = "QXPackage.Vorlane.TerritoryExtendEffect.EffArray";
        std::vector<engine::Ref<engine::SceneObject>> _oEff;
        template <class V>
        void Fields(V& v) {
            v("_oEff", _oEff);
        }
    };

    std::vector<EffArray> _effs;
    engine::Ref<engine::Transform> _aEffect;
    int32_t _groupIndex = 0;
    glm::vec3 _centerPos{0};
    int32_t _innerRadius = 0;
    int32_t _newHexaInnerRadius = 0;
    int32_t _outterRadius = 0;
    float _interval = 0.01f;
    float _repeatFactor = 1.5f;
    engine::Ref<engine::Transform> _testAnchor;
    float _startDelay = 0;

    // Plays the effect around centerPos for team groupIndex after startDelay seconds.
    void Init(glm::vec3 centerPos, int32_t innerRadius, int32_t newHexaInnerRadius, int32_t outterRadius,
              int32_t groupIndex, float startDelay);
    void EmitEffect();
    void TestEffect();
    engine::Routine MakeTerritoryOpen(glm::vec3 centerPos, int32_t innerRadius, int32_t newHexaInnerRadius,
                                      int32_t outterRadius, int32_t groupIndex);

    template <class V>
    void Fields(V& v) {
        v("_effs", _effs);
        v("_aEffect", _aEffect);
        v("_interval", _interval);
        v("_repeatFactor", _repeatFactor);
        v("_testAnchor", _testAnchor);
    }
};

}  // namespace QXPackage::Vorlane
