/*
 * Looks up every key into localizeValue and passes that list to the format; Start, OnEnable after
 * Start and OnLocalize rebuild it all.
 */
#include "framework/LocalizeLinkFormat.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Utf8.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/LocalizeLabels.h"

namespace QXPackage {

ENGINE_REFLECT(LocalizeLinkFormat) {
    type.Method("OnLocalize", &LocalizeLinkFormat::OnLocalize);
}

void LocalizeLinkFormat::Awake() {
    LocalizeLabels::FillFromObject(*this, _tm, _lbl, &_lbMesh);
    localizeValue.assign(key.size(), std::string());
}

void LocalizeLinkFormat::Start() {
    mStarted = true;
    DoLocalize();
}

void LocalizeLinkFormat::OnEnable() {
    if (mStarted) DoLocalize();
}

void LocalizeLinkFormat::OnLocalize() {
    DoLocalize();
}

void LocalizeLinkFormat::DoLocalize() {
    if (key.empty()) return;
    // key may have changed length since Awake, and the loop below writes one entry per key.
    localizeValue.resize(key.size());
    for (size_t i = 0; i < key.size(); ++i) localizeValue[i] = Localization::Get(key[i]);
    // Format "{1}: {0}" with "Gold" and "Shop" gives "Shop: Gold"; toUpper then covers the
    // format's own letters too.
    std::string text = CompositeFormat::Apply(format, localizeValue);
    if (toUpper) text = engine::Utf8::ToUpper(text);
    LocalizeLabels::ShowFirst(_tm.get(), _lbl.get(), _lbMesh.get(), text);
}

}  // namespace QXPackage
