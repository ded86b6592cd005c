// The framework's update loop: one component on "[UpdatableManager]", kept across
// scene loads, takes the engine's per-frame, per-physics-step and after-frame
// calls, reads the clock once per pass and hands the same values to every
// registered UpdatableBehaviour in the order of registration. The lists change at
// once during a pass: a component added is called in the same pass; a component
// removed is not called afterwards, and when it stood at or before the current
// position the entry that moves into that position waits for the next pass.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace QXPackage {

class UpdatableBehaviour;

class UpdatableManager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.UpdatableManager";

    // Set when the manager goes away (at exit); from then on none is handed out.
    static inline bool isQuit = false;

    // The manager, created on first use; none after exit.
    static UpdatableManager* Instance();
    // Start-up: creates the manager when there is none.
    static void OnLoad();

    // Appends obj to each list its flags select, unless it is there already.
    void RegisterObject(UpdatableBehaviour* obj);
    // Takes obj out of each list its flags select.
    void DeregisterObject(UpdatableBehaviour* obj);

    std::vector<engine::Ref<UpdatableBehaviour>> updateList;
    std::vector<engine::Ref<UpdatableBehaviour>> fixedUpdateObjList;
    std::vector<engine::Ref<UpdatableBehaviour>> lateUpdateObjList;

    float deltaTime = 0;
    float smoothDeltaTime = 0;
    float currentTime = 0;
    float currentRealTime = 0;
    float fixedDeltaTime = 0;
    float fixedTime = 0;
    float unscaledFixedDeltaTime = 0;
    float unscaledFixedTime = 0;

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class UpdatableBehaviour;
    void ReadFrameClock();

    static inline engine::Ref<UpdatableManager> _Instance;
};

}  // namespace QXPackage
