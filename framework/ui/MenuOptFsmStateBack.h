// A menu option that answers the back key by stepping the current state machine
// back to its previous state.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/IMenuManagerEventHandler.h"

namespace QXPackage {

class MenuOptFsmStateBack : public engine::Behaviour, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuOptFsmStateBack";
    void OnBackEvent() override;
};

}  // namespace QXPackage
