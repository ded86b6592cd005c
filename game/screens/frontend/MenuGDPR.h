// The privacy consent notice of the title page (shown when the preference
// "checkForGDPR" is 0 in a country that asks for it). Agreeing stores 1 and
// hides the notice; declining stores 0 and quits, so it asks again next start;
// "more" opens the privacy-policy page (its address is a setting of the notice).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class MenuGDPR : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuGDPR";
    static constexpr const char* PrefKey = "checkForGDPR";

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::Text> _tYes;
    engine::Ref<engine::Text> _tNo;
    std::string _privacyPolicyUrl;

    void OnEnable() override;
    void ButtonAct_Agree();
    void ButtonAct_Disargee();
    void ButtonAct_More();

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_message", _message);
        v("_tYes", _tYes);
        v("_tNo", _tNo);
        v("_privacyPolicyUrl", _privacyPolicyUrl);
    }
};

}  // namespace QXPackage::Vorlane
