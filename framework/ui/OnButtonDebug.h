// A debug button: a click writes its code to the log.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonDebug : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonDebug";

    std::string code;

    void ButtonAct() override;

    template <class V>
    void Fields(V& v) {
        v("code", code);
    }
};

}  // namespace QXPackage
