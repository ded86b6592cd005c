/*
 * Loads the settings assets through the start-up hook at the end, before the first scene, and maps
 * the device language to the game's own language names.
 */
#include "framework/Pref.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/StartupHooks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace QXPackage {

void Pref<void>::OnLoad() {
    auto prefs = engine::Resources::LoadAll<Pref<>>("Pref");
    for (auto& pref : prefs) pref->Init();
    // A second loop, so that OnInitEnd can read other settings classes whatever the load order.
    for (auto& pref : prefs) pref->OnInitEnd();
}

std::string Pref<void>::GetDefaultLanguage() {
    const std::string language = engine::Application::systemLanguage();
    // Matching is exact, and the results are the game's own spellings: "Polish" gives "poland".
    if (language == "German") return "german";
    if (language == "Japanese") return "japanese";
    if (language == "Korean") return "korean";
    if (language == "Polish") return "poland";
    if (language == "Spanish") return "spanish";
    if (language == "ChineseSimplified") return "chSimple";
    if (language == "ChineseTraditional") return "chTraditional";
    return "english";
}

ENGINE_REFLECT(Pref<>) {}

}  // namespace QXPackage

ENGINE_STARTUP_HOOK(BeforeSceneLoad, QXPackagePrefOnLoad) {
    QXPackage::Pref<>::OnLoad();
}
