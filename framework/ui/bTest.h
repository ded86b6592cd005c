// A debug piece: when enabled it writes the codes of the debug buttons on its
// object to the log; when its object is selected it writes "aaa--".
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace QXPackage {

class bTest : public engine::Behaviour, public engine::ISelectHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.bTest";

    void OnEnable() override;
    void OnSelect() override;

    template <class V>
    void Fields(V&) {}
};

}  // namespace QXPackage
