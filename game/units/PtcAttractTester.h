// An authoring command for the experience stream: streams from a random one of
// its sources to its target.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace QXPackage::Vorlane {

class PtcAttractTester : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PtcAttractTester";
    std::vector<engine::Ref<engine::Transform>> _source;
    engine::Ref<engine::Transform> _target;
    int32_t _emitNum = 1;

    void Test();

    template <class V>
    void Fields(V& v) {
        v("_source", _source);
        v("_target", _target);
        v("_emitNum", _emitNum);
    }
};

}  // namespace QXPackage::Vorlane
