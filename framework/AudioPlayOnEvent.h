// Plays named sound effects when its object starts, is enabled, disabled or
// destroyed: at the object's position on a spawned source (3D) or on the shared
// effect source at the entry's volume.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace QXPackage {

class AudioPlayOnEvent : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.AudioPlayOnEvent";

    std::string startAudio;
    std::string onEnableAudio;
    std::string onDisableAudio;
    std::string onDestroyAudio;
    bool _is3dAudio = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("startAudio", startAudio);
        v("onEnableAudio", onEnableAudio);
        v("onDisableAudio", onDisableAudio);
        v("onDestroyAudio", onDestroyAudio);
        v("_is3dAudio", _is3dAudio);
    }

private:
    void Play(const std::string& name);
    engine::Ref<engine::Transform> _tr;
};

}  // namespace QXPackage
