/*
 * Looks up key, puts the result into formatString and shows it on the labels; Start, OnEnable
 * after Start and OnLocalize all run the same DoLocalize.
 */
#include "framework/LocalizeFormat.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/LocalizeLabels.h"

namespace QXPackage {

ENGINE_REFLECT(LocalizeFormat) {
    type.Method("OnLocalize", &LocalizeFormat::OnLocalize);
}

void LocalizeFormat::Awake() {
    LocalizeLabels::FillFromObject(*this, _tm, _lbl, &_lbMesh);
}

void LocalizeFormat::Start() {
    mStarted = true;
    DoLocalize();
}

void LocalizeFormat::OnEnable() {
    if (mStarted) DoLocalize();
}

void LocalizeFormat::OnLocalize() {
    DoLocalize();
}

void LocalizeFormat::DoLocalize() {
    if (key.empty()) key = LocalizeLabels::LastText(_tm.get(), _lbl.get(), _lbMesh.get());
    if (!key.empty()) setValue(Localization::Get(key));
}

void LocalizeFormat::setValue(const std::string& value) {
    // An empty translation leaves the labels as they are, even with a formatString.
    if (value.empty()) return;
    // With formatString "[{0}]" a value of "Gold" gives "[Gold]".
    const std::string text = formatString.empty() ? value : CompositeFormat::Apply(formatString, {value});
    LocalizeLabels::ShowAll(_tm.get(), _lbl.get(), _lbMesh.get(), text);
}

}  // namespace QXPackage
