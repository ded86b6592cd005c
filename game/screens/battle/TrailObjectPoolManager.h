// The pool of screen markers that follow units and planets. Declared with the
// calls of the turn controller and the world builder; until the markers are
// built it makes none (MakeTrail and MakePlanetTrail give none).
#pragma once

#include <string_view>

#include "engine/core/Transform.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class UIPlanetInfo;
class UIShipInfo;

class TrailObjectPoolManager : public Singleton<TrailObjectPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TrailObjectPoolManager";

    void InitPool() {}
    void ClearAll() {}
    UIShipInfo* MakeTrail(engine::Transform* target) {
        (void)target;
        return nullptr;
    }
    UIPlanetInfo* MakePlanetTrail(engine::Transform* target) {
        (void)target;
        return nullptr;
    }
};

}  // namespace QXPackage::Vorlane
