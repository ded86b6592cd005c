/*
 * Uses the text found for key as a format for argString and shows the result; Start, OnEnable
 * after Start and OnLocalize all refresh it through DoLocalize.
 */
#include "framework/LocalizeFormatInverse.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/LocalizeLabels.h"

namespace QXPackage {

ENGINE_REFLECT(LocalizeFormatInverse) {
    type.Method("OnLocalize", &LocalizeFormatInverse::OnLocalize);
}

void LocalizeFormatInverse::Awake() {
    // This component has no 3D text mesh, hence the null here and in the calls below.
    LocalizeLabels::FillFromObject(*this, _tm, _lbl, nullptr);
}

void LocalizeFormatInverse::Start() {
    mStarted = true;
    DoLocalize();
}

void LocalizeFormatInverse::OnEnable() {
    if (mStarted) DoLocalize();
}

void LocalizeFormatInverse::OnLocalize() {
    DoLocalize();
}

void LocalizeFormatInverse::DoLocalize() {
    if (key.empty()) key = LocalizeLabels::LastText(_tm.get(), _lbl.get(), nullptr);
    if (!key.empty()) setValue(Localization::Get(key));
}

void LocalizeFormatInverse::setValue(const std::string& value) {
    if (value.empty()) return;
    // "Level {0}" with argString "5" gives "Level 5"; an empty argString shows the value
    // unformatted.
    const std::string text = argString.empty() ? value : CompositeFormat::Apply(value, {argString});
    LocalizeLabels::ShowAll(_tm.get(), _lbl.get(), nullptr, text);
}

}  // namespace QXPackage
