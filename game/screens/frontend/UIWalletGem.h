// The gem balance of the top bar: shown at once when enabled, then counted to
// each new balance while enabled.
#pragma once

#include <memory>
#include <string_view>

#include "framework/ui/NumberAnimRichText.h"
#include "game/data/WalletData.h"

namespace QXPackage::Vorlane {

class UIWalletGem : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIWalletGem";

    NumberAnimRichText _tValue;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_tValue", _tValue);
    }

private:
    void OnChange(double value);
    std::shared_ptr<WalletData> _wallet;
};

}  // namespace QXPackage::Vorlane
