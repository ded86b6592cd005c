// Loads each frame with a number of throw-away random draws that changes every
// interval, to try the game on a slow machine.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/Range.h"

namespace QXPackage::Brakken {

class LagSimuator : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Brakken.LagSimuator";
    Range _randRange;
    float _randChangeInterval = 1;
    float _changeTime = 0;
    int _rand = 0;

    void OnEnable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_randRange", _randRange);
        v("_randChangeInterval", _randChangeInterval);
    }
};

}  // namespace QXPackage::Brakken
