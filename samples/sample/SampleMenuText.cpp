/*
 * Redraws two labels from one localised format whenever the component is enabled, the language
 * changes or a redraw is asked for. The language is set before the redraw, since the format is
 * fetched for the current one.
 */
#include "samples/sample/SampleMenuText.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuText) {
    type.Method("OnLocalize", &SampleMenuText::OnLocalize);
    type.Method("OnButtonChangeLanguage", &SampleMenuText::OnButtonChangeLanguage);
}

void SampleMenuText::OnEnable() {
    Localization::setLanguage(lanCode);
    UpdateText();
}

void SampleMenuText::Update() {
    if (!updateLocal) return;
    // Cleared first, so setting the flag once causes one redraw and not one every frame.
    updateLocal = false;
    UpdateText();
}

void SampleMenuText::OnLocalize() {
    UpdateText();
}

std::string SampleMenuText::NextLanguage(const std::string& language) {
    if (language == "korean") return "english";
    if (language == "english") return "arabic";
    // Arabic and any unknown code both lead here, so the walk recovers from an unexpected lanCode.
    return "korean";
}

void SampleMenuText::OnButtonChangeLanguage() {
    lanCode = NextLanguage(lanCode);
    Localization::setLanguage(lanCode);
    UpdateText();
}

void SampleMenuText::UpdateText() {
    const std::string format = Localization::Get(std::string(TextKey));
    if (tmText) tmText->text = CompositeFormat::Apply(format, {"1st Color"});
    if (text) text->text = CompositeFormat::Apply(format, {"2nd Color"});
}

}  // namespace QXPackage::Sample
