// The localisation service: texts by key in the current language.
//
// Its data is one comma-separated table, the text resource "Local/" + the prime
// option provider's table name ("Localize" without a provider): a header row
// (a heading for the key column, then the language names) and one row per key
// with a text per language; a row whose key is a key + " Mobile" overrides that
// key. A plain key=value text per language serves as fallback: a text resource at
// the root named after the language, or one of the component's `languages`.
// The language is the stored choice ("Language" in the preference store), else
// the device language ("german", "japanese", "korean", "poland", "spanish",
// "chSimple", "chTraditional", otherwise "english"). A missing key shows the key.
//
// All state is process-wide. The component only carries the fallback texts and
// survives scene loads; the service works without it. Main thread only.
//
// A switch to a language that is neither in the table nor a fallback text leaves
// the language shown so far in effect (its texts, its column and its stored
// choice), so switching back works; only when no language was in effect are the
// stored choice and the key=value table dropped, and lookups show their keys.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/LocalOption.h"
#include "framework/LocalOptionProvider.h"

namespace QXPackage {

class Localization : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Localization";
    static constexpr const char* LanguagePrefKey = "Language";

    // Resource paths of key=value texts, each named after its language (the last
    // part of the path): the last fallback of a language switch.
    std::vector<std::string> languages;

    // ---- process-wide state ----
    static inline engine::Ref<Localization> mInstance;
    static inline std::shared_ptr<LocalOptionProvider> primeLocalOption;
    static inline LocalOption currentOption;
    // The table has been loaded, or its loading tried.
    static inline bool localizationHasBeenSet = false;
    // The table: key to the cells after it, one per language column. The header
    // is stored under "KEY" and so maps to the language names.
    static inline std::unordered_map<std::string, std::vector<std::string>> mDictionary;
    // The key=value table of the current language when that form is in use.
    static inline std::unordered_map<std::string, std::string> mOldDictionary;
    // The selected column (0 = first language); -1 for none.
    static inline int mLanguageIndex = -1;
    static inline std::string mLanguage;

    // ---- lookups ----
    static std::string Get(const std::string& key);
    // Whether the current table has the key (the " Mobile" row is not consulted).
    static bool Exists(const std::string& key);

    // ---- the language ----
    static const std::string& language() { return mLanguage; }
    static void setLanguage(const std::string& value);
    const std::string& currentLanguage() const { return mLanguage; }
    void setCurrentLanguage(const std::string& value) { setLanguage(value); }
    // Selects a column of the loaded table.
    static bool SelectLanguage(const std::string& language);
    // Replaces the table with the rows of the text; false (table unchanged) when
    // it has no header of at least two cells.
    // `source` names the table in warnings (a short row, an unclosed quote).
    static bool LoadCSV(std::string_view text, std::string_view source = "the text table");
    // Uses a key=value text as the table of the language it is named after.
    static void Load(const std::string& assetName, std::string_view text);
    static void Set(const std::string& languageName, std::unordered_map<std::string, std::string> dictionary);

    // ---- font options ----
    static LocalOption GetLocalOption(const std::string& localCode);
    static LocalOption GetCurrentLocalOption() { return GetLocalOption(mLanguage); }

    static std::string LocalAssetName();
    // Selects the stored language first when the table has not been set.
    static const std::unordered_map<std::string, std::vector<std::string>>& dictionary();
    static bool isActive() { return bool(mInstance); }
    // The live component; one found in the scene, else a new "_Localization".
    static Localization* instance();

    // Start-up, before the first scene: the prime provider and the language.
    static void LoadLocalOption();
    // Back to the state at program start (no tables, no language, no provider).
    static void ResetState();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("languages", languages);
    }

private:
    static void SelectStoredLanguage();
    static bool LoadFallbackText(const std::string& path, const std::string& name);
    static void TellMenuPanels();
    static void ClearKeyValueTable();
    // A language is in effect when a column is selected or its key=value table is used.
    static bool LanguageInEffect() { return mLanguageIndex >= 0 || mKeyValueInUse; }

    static inline bool mKeyValueInUse = false;
};

}  // namespace QXPackage
