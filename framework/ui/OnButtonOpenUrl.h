// A button that opens an external address (a setting of the template).
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonOpenUrl : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonOpenUrl";
    std::string url;
    void ButtonAct() override;

    template <class V>
    void Fields(V& v) {
        v("url", url);
    }
};

}  // namespace QXPackage
