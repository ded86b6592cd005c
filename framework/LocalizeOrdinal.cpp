/*
 * Turns num into an ordinal and shows it; Start, OnEnable after Start and OnLocalize all go
 * through ShowOrdinal and setValue. No key is looked up here.
 */
#include "framework/LocalizeOrdinal.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Utf8.h"
#include "framework/IntExtension.h"
#include "framework/LocalizeLabels.h"

namespace QXPackage {

ENGINE_REFLECT(LocalizeOrdinal) {
    type.Method("OnLocalize", &LocalizeOrdinal::OnLocalize);
}

void LocalizeOrdinal::Awake() {
    LocalizeLabels::FillFromObject(*this, _tm, _lbl, &_lbMesh);
}

void LocalizeOrdinal::Start() {
    mStarted = true;
    ShowOrdinal();
}

void LocalizeOrdinal::OnEnable() {
    if (mStarted) ShowOrdinal();
}

void LocalizeOrdinal::OnLocalize() {
    ShowOrdinal();
}

// num is read anew each time, but changing it alone doesn't refresh the label.
void LocalizeOrdinal::ShowOrdinal() {
    setValue(IntExtension::ToOrdinal(num, false));
}

void LocalizeOrdinal::setValue(const std::string& value) {
    if (value.empty()) return;
    // With toUpper "1st" is shown as "1ST".
    LocalizeLabels::ShowFirst(_tm.get(), _lbl.get(), _lbMesh.get(),
                              toUpper ? engine::Utf8::ToUpper(value) : value);
}

}  // namespace QXPackage
