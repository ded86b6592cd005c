// A tutorial button: lets the running tutorial go on (or branch), optionally
// only in the named tutorial states; a second press within 0.1 s is ignored
// unless fast repeats are allowed.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/JsonFields.h"
#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonTuto : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonTuto";

    enum class ActionType { Next = 0, Branch = 1 };
    struct Option {
        static constexpr std::string_view ClassName = "QXPackage.OnButtonTuto+Option";
        bool useCondition = false;
        std::string tutorialStates;
        int branchIndex = 0;
        bool allowFastRepeatClick = false;
        template <class V>
        void Fields(V& v) {
            v("useCondition", useCondition);
            v("tutorialStates", tutorialStates);
            v("branchIndex", branchIndex);
            v("allowFastRepeatClick", allowFastRepeatClick);
        }
    };

    ActionType type = ActionType::Next;
    Option option;
    bool isClicked = false;

    void ButtonAct() override;
    void OnEnable() override { isClicked = false; }
    void OnDisable() override;
    void OnClickCancel() { isClicked = false; }

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("option", option);
    }
};

}  // namespace QXPackage

template <>
struct engine::EnumNames<QXPackage::OnButtonTuto::ActionType> {
    static constexpr std::array<std::pair<std::string_view, QXPackage::OnButtonTuto::ActionType>, 2> entries{
        {{"Next", QXPackage::OnButtonTuto::ActionType::Next},
         {"Branch", QXPackage::OnButtonTuto::ActionType::Branch}}};
};
