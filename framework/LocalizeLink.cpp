/*
 * Joins the texts of all keys and shows them as one; Start, OnEnable after Start and OnLocalize
 * rebuild the whole text each time.
 */
#include "framework/LocalizeLink.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Utf8.h"
#include "framework/Localization.h"
#include "framework/LocalizeLabels.h"

namespace QXPackage {

ENGINE_REFLECT(LocalizeLink) {
    type.Method("OnLocalize", &LocalizeLink::OnLocalize);
}

void LocalizeLink::Awake() {
    LocalizeLabels::FillFromObject(*this, _tm, _lbl, &_lbMesh);
}

void LocalizeLink::Start() {
    mStarted = true;
    DoLocalize();
}

void LocalizeLink::OnEnable() {
    if (mStarted) DoLocalize();
}

void LocalizeLink::OnLocalize() {
    DoLocalize();
}

void LocalizeLink::DoLocalize() {
    if (key.empty()) return;
    std::string text = Localization::Get(key[0]);
    // The link goes before each text but the first: "A", "B", "C" with "-" give "A-B-C".
    for (size_t i = 1; i < key.size(); ++i) text += linkString + Localization::Get(key[i]);
    // Done after joining, so letters in linkString change too.
    if (toUpper) text = engine::Utf8::ToUpper(text);
    LocalizeLabels::ShowFirst(_tm.get(), _lbl.get(), _lbMesh.get(), text);
}

}  // namespace QXPackage
