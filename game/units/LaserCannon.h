// A laser mount of a battle ship. Firing makes (once) its beam object as a child
// and fires it; stopping destroys the beam, so the next firing makes a new one.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/LoadedObject.h"

namespace QXPackage::Vorlane {

class Agent;
class LaserBullet;

class LaserCannon : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.LaserCannon";

    bool _enableLog = false;
    bool _isLine = false;
    float _range = 0;
    engine::LoadedObject _laser;  // beam template
    int32_t _teamID = 0;
    bool _isFire = false;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<Agent> _parent;
    engine::Ref<LaserBullet> bullet;

    engine::Transform* _myTf();
    void Fire(float fireTime, int mask, Agent* parent, double dmg, Agent* target, int32_t teamID);
    void StopLaser();
    void EnforceStopFire();

    template <class V>
    void Fields(V& v) {
        v("_enableLog", _enableLog);
        v("_isLine", _isLine);
        v("_range", _range);
        v("_laser", _laser);
    }
};

}  // namespace QXPackage::Vorlane
