// The persistent story and tutorial-menu state machine: the first one made is
// kept across scene loads and later copies remove themselves. Enabled with
// enableAndStartTuto set, it sends "START_TUTO".
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Fsm;
}

namespace QXPackage {

class TuFsmEntity : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuFsmEntity";

    static inline engine::Ref<engine::Fsm> fsm;
    bool enableAndStartTuto = false;

    void Awake() override;
    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("enableAndStartTuto", enableAndStartTuto);
    }

private:
    bool _leaving = false;
};

}  // namespace QXPackage
