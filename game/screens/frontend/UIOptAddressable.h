// Frees memory around a screen: when shown, drops the assets nothing holds any
// more; when hidden, releases the screen's own template (when it has one) and
// drops the unused assets again.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/resources/AssetReference.h"

namespace QXPackage::Vorlane {

class UIOptAddressable : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIOptAddressable";

    std::shared_ptr<engine::AssetReference> _menuRef;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_menuRef", _menuRef);
    }
};

}  // namespace QXPackage::Vorlane
