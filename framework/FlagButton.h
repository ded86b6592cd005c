// A button whose click listeners run only while a flag condition holds; the
// button's own interactable switch is not consulted. It can also refuse clicks
// while a tutorial runs. A temporary flag of the running tutorial takes the place
// of the saved flag of the same name.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/reflect/JsonFields.h"
#include "engine/ui/Button.h"

namespace QXPackage {

class FlagButton : public engine::Button {
public:
    static constexpr std::string_view ClassName = "QXPackage.FlagButton";

    enum class EnableCondition : int { Equal = 0, Not = 1, Above = 2, Below = 3 };

    std::string flagName;
    int num = 0;
    EnableCondition enableCondition = EnableCondition::Equal;
    bool disableOnTutorialState = false;

    void OnPointerClick() override;
    // Equal: value = num; Not: value != num; Above: value >= num; Below: value <= num.
    virtual bool ConditionCheck();

    template <class V>
    void Fields(V& v) {
        Button::Fields(v);
        v("flagName", flagName);
        v("num", num);
        v("enableCondition", enableCondition);
        v("disableOnTutorialState", disableOnTutorialState);
    }
};

}  // namespace QXPackage

ENGINE_ENUM_NAME(QXPackage::FlagButton::EnableCondition, "QXPackage.FlagButton+EnableCondition");

template <>
struct engine::EnumNames<QXPackage::FlagButton::EnableCondition> {
    using E = QXPackage::FlagButton::EnableCondition;
    static constexpr std::array<std::pair<std::string_view, E>, 4> entries{
        {{"Equal", E::Equal}, {"Not", E::Not}, {"Above", E::Above}, {"Below", E::Below}}};
};
