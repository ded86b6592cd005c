// A button that queues its tips; the names of one press form one group.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonOpenTip : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonOpenTip";

    std::vector<std::string> _tipName;

    void ButtonAct() override;

    template <class V>
    void Fields(V& v) {
        v("_tipName", _tipName);
    }
};

}  // namespace QXPackage
