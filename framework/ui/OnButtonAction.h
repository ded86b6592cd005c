// A button behaviour placed on a menu template: when created it adds ButtonAct
// to the click listeners of the button on its own object.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class OnButtonAction : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonAction";
    virtual void ButtonAct() = 0;
    void Awake() override;
};

}  // namespace QXPackage
