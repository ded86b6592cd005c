// Writes "disable!" to the log when switched off (to find who hides an object).
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class DisableDebug : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.DisableDebug";

    void OnDisable() override;

    template <class V>
    void Fields(V&) {}
};

}  // namespace QXPackage
