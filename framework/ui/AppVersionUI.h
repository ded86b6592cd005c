// A label that shows "VERSION " and the application's version when enabled.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class AppVersionUI : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.AppVersionUI";
    engine::Ref<engine::Text> versionText;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("versionText", versionText);
    }
};

}  // namespace QXPackage
