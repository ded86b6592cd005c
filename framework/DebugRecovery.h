// Kept across scene loads; when it goes away the log is switched back on (the
// framework settings may have switched it off at start-up).
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class DebugRecovery : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.DebugRecovery";
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace QXPackage
