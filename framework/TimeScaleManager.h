// The scene service that decides the game's time scale. Any part of the game
// registers a request (an id, a layer, a scale and an optional lifetime in real
// seconds); in every frame in which the requests changed, the highest layer
// present wins, the smallest scale of that layer is applied (never above 1, and 1
// with no request), and the physics fixed step is scaled with it (kept as it is
// when the scale is 0). Placed in a scene; the game never creates one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/UpdatableSingletone.h"

namespace QXPackage {

class TimeScaleManager : public UpdatableSingletone<TimeScaleManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.TimeScaleManager";

    struct TimeScaleEntity {
        std::string _id;
        int _layer = 0;
        float _timeScale = 1;
        float _removeTimer = 0;  // real seconds; 0 or less: until removed
        float _registTime = 0;   // real time of registration
    };

    // Through the scene's manager; nothing happens without one.
    static void RegistTimeScale(const std::string& id, int layer, float timeScale, float removeTime);
    static void DeregistTimeScale(const std::string& id);

    // A request whose id is present already is kept as it is (the list still counts as changed).
    void mRegistTimeScale(const std::string& id, int layer, float timeScale, float removeTime);
    void mDeregistTimeScale(const std::string& id);

    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

    const std::vector<TimeScaleEntity>& requests() const { return _list; }
    float originalFixedDelta() const { return _originalFixedDelta; }

private:
    float _originalFixedDelta = 0.02f;
    std::vector<TimeScaleEntity> _list;
    bool _isChange = false;
};

}  // namespace QXPackage
