// A scene's own default back behaviour: the menu manager asks it before it opens
// its default back menu; Handler() returns true when it took the key.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class BackProcHandler : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.BackProcHandler";
    virtual bool Handler() { return false; }
};

}  // namespace QXPackage
