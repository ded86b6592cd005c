// Sample of localised text: two labels show the text "tagTest" of the current
// language, filled with "1st Color" and "2nd Color"; its button walks the
// languages korean -> english -> arabic -> korean. The labels follow every
// language change ("OnLocalize").
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace QXPackage::Sample {

class SampleMenuText : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuText";
    static constexpr std::string_view TextKey = "tagTest";

    std::string lanCode = "english";
    engine::Ref<engine::Text> tmText;
    engine::Ref<engine::Text> text;
    std::string rtlTestString;
    bool updateLocal = false;

    void OnEnable() override;
    void Update() override;
    void OnLocalize();
    void OnButtonChangeLanguage();
    // The language that follows `language` in the button's walk.
    static std::string NextLanguage(const std::string& language);

    template <class V>
    void Fields(V& v) {
        v("lanCode", lanCode);
        v("tmText", tmText);
        v("text", text);
        v("rtlTestString", rtlTestString);
        v("updateLocal", updateLocal);
    }

private:
    void UpdateText();
};

}  // namespace QXPackage::Sample
