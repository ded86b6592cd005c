// A help button: opens its tip, either as a modal menu loaded by its address or
// through the tutorial manager, which shows it only while its flag is unset and
// loads the tip's scene first when it is not open.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class UITipButton : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UITipButton";
    std::string _tipName;
    std::string _checkFlag;
    std::string _tipSceneName;
    bool _isAddressable = false;

    void OnButtonTip();

    template <class V>
    void Fields(V& v) {
        v("_tipName", _tipName);
        v("_checkFlag", _checkFlag);
        v("_tipSceneName", _tipSceneName);
        v("_isAddressable", _isAddressable);
    }
};

}  // namespace QXPackage::Vorlane
