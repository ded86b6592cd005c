// Shared body of the label colour animators: while enabled, a label's colour
// runs through a gradient once per time unit (the curve is kept for designers
// but not used). The target is the matching component on the same object
// unless set; without one the animator logs once and does nothing.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/CurveClock.h"
#include "framework/GradientColorUpdatable.h"

namespace QXPackage {

template <class Target>
class GradientCycleUpdatable : public GradientColorUpdatable<Target> {
public:
    void DoOnEnable() override {
        GradientColorUpdatable<Target>::DoOnEnable();
        if (!this->target && !_missingLogged) {
            _missingLogged = true;
            engine::Log::Warningf("colour animator on '{}' has no label to colour",
                                  this->sceneObject()->name());
        }
    }

protected:
    float GradientPosition(float t) const override { return CurveClock::Frac(t); }

private:
    bool _missingLogged = false;
};

}  // namespace QXPackage
