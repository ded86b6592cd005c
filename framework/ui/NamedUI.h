// Enters its UI element (with its parent and sibling place) in the menu
// manager's registry under a name while it is enabled, so that a tutorial step
// can lift it out of its screen and put it back. With `onlyOne` an existing
// entry of the name is kept. Disabling removes the name only while the
// registry still holds this element under it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class NamedUI : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.NamedUI";

    std::string uiName;
    bool persistObj = false;
    bool onlyOne = false;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("uiName", uiName);
        v("persistObj", persistObj);
        v("onlyOne", onlyOne);
    }
};

}  // namespace QXPackage
