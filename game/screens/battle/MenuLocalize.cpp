/*
 * Lets the player switch the language: each entry's button passes its code to OnButtonSelect,
 * which applies it, brings the stored preference in line with the result, refreshes the marks and
 * saves.
 */
#include "game/screens/battle/MenuLocalize.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "game/data/PrefStandard.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuLocalize) {
    type.BaseType<Menu>();
    type.Method("OnButtonSelect", &MenuLocalize::OnButtonSelect);
    type.Method("OnBackEvent", &MenuLocalize::OnBackEvent);
}

void MenuLocalize::OnCreate() {
    MenuWithTween<MenuLocalize>::OnCreate();
    engine::Ref<MenuLocalize> self(this);
    for (auto& entry : lanEntity) {
        if (!entry.lanButton) continue;
        // The listener gets its own copy of the code, so it does not depend on the entry staying
        // in place.
        std::string code = entry.lanCode;
        entry.lanButton->onClick.AddListener([self, code] {
            if (self) self->OnButtonSelect(code);
        });
    }
}

void MenuLocalize::OnEnable() {
    UpdateUI();
}

void MenuLocalize::UpdateUI() {
    auto options = PrefStandard::Instance();
    // The stored choice decides which entry is marked; without preferences it is the language in
    // use.
    std::string current = options ? options->language : Localization::mLanguage;
    for (auto& entry : lanEntity)
        if (entry.oActive) entry.oActive->SetActive(entry.lanCode == current);
}

void MenuLocalize::OnButtonSelect(const std::string& lanCode) {
    auto options = PrefStandard::Instance();
    Localization::setLanguage(lanCode);
    engine::Log::Info("lanCode : " + lanCode);
    // mLanguage is read back to learn whether the switch took effect.
    if (Localization::mLanguage != lanCode) {
        // The text table has no column for it: the language in use stays, and so does the stored choice.
        engine::Log::Warningf("MenuLocalize: no texts for '{}'; '{}' stays", lanCode,
                              Localization::mLanguage);
        if (options && !Localization::mLanguage.empty()) options->language = Localization::mLanguage;
    } else if (options) {
        options->language = lanCode;
    }
    // Comes after the preference is updated, because UpdateUI marks the entry from it.
    UpdateUI();
    if (options) options->SavePref();
}

MenuLocalize::LanEntity MenuLocalize::GetLanEntity(const std::string& lanCode) const {
    for (const auto& entry : lanEntity)
        if (entry.lanCode == lanCode) return entry;
    // An unknown code gives a default entry; among duplicates the first wins.
    return {};
}

void MenuLocalize::OnBackEvent() {
    FsmEntity::SendEvent("BACK");
}

}  // namespace QXPackage::Vorlane
