// Runs the sample scenes' own state machine when they are opened directly
// (vorlane --scene SampleMain), where no start machine of the game runs: the
// machine on this object becomes the receiver of the sample menus' events and
// is kept across the sample's scene loads. A copy that a later scene brings
// removes itself; with the game's own machine running, the holder stays idle.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/fsm/Fsm.h"

namespace QXPackage::Sample {

class SampleFlowHolder : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleFlowHolder";

    engine::Ref<engine::Fsm> fsm;

    static SampleFlowHolder* Instance() { return _instance.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("fsm", fsm);
    }

private:
    static inline engine::Ref<SampleFlowHolder> _instance;
};

}  // namespace QXPackage::Sample
