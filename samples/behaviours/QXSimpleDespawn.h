// Removes its object after a time (on game or real time), when it is disabled
// (with disableToDespawn) or on Quit; a time of 0 never removes it by time.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class QXSimpleDespawn : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXSimpleDespawn";
    float destroyTime = 0;
    std::string poolName;
    bool disableToDespawn = false;
    bool isRealTime = false;
    bool isDespawned = false;
    float disableTime = 0;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Quit();

    template <class V>
    void Fields(V& v) {
        v("destroyTime", destroyTime);
        v("poolName", poolName);
        v("disableToDespawn", disableToDespawn);
        v("isRealTime", isRealTime);
    }

private:
    float Now() const;
};
