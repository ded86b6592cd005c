// Marks the object whose children are a unit's launch points; the authoring
// command hands them, in child order, to the unit on the parent object.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class LauncherComp : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.LauncherComp";
    void SetLauncher();
};

}  // namespace QXPackage::Vorlane
