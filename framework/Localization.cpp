/*
 * Keeps one process-wide choice of language and answers text lookups from it. setLanguage loads
 * the table when needed and selects a column; failing that, it tries a key=value text, and failing
 * that too it keeps the language in effect, if there is one. Selecting a column clears the
 * key=value table, and Set puts the column back to -1, so lookups draw on one form at a time.
 * Either success stores the choice and then tells the menu panels. Get selects the stored language
 * by itself when no table has been set.
 */
#include "framework/Localization.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/services/Prefs.h"
#include "framework/ByteReader.h"
#include "framework/Pref.h"
#include "framework/ui/IMenuService.h"

namespace QXPackage {
namespace {

// Fallback texts at the root are looked up by the language name, which comes
// from the preference store: only a plain name may name a file.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string::npos;
}

// "Lang/korean" gives "korean"; a path without a slash comes back whole.
std::string LastPathPart(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first row of a key wins. The key is not kept among the cells, so the row "HI,Hello,Hallo" is
// stored under HI as {Hello, Hallo}, and a text has the same index as its language in the header.
void AddRow(const BetterList<std::string>& record) {
    if (record.size < 2) return;
    const std::string& key = record[0];
    if (Localization::mDictionary.count(key)) {
        engine::Log::Info("dup key : " + key);
        return;
    }
    std::vector<std::string> cells;
    cells.reserve(size_t(record.size - 1));
    for (int i = 1; i < record.size; ++i) cells.push_back(record[i]);
    Localization::mDictionary.emplace(key, std::move(cells));
}

}  // namespace

const LocalOption LocalOption::Null{};

ENGINE_REFLECT(Localization) {}
ENGINE_REFLECT(LocalOptionProvider) {}

ENGINE_STARTUP_HOOK(BeforeSceneLoad, LocalizationLoadLocalOption) {
    Localization::LoadLocalOption();
}

// ---- lookups ----

std::string Localization::Get(const std::string& key) {
    // After Set the flag stays false, so this runs on each lookup; setLanguage then returns early,
    // as the stored name is already in effect.
    if (!localizationHasBeenSet) SelectStoredLanguage();
    const std::string mobileKey = key + " Mobile";
    const bool column = mLanguageIndex != -1;
    const size_t index = size_t(mLanguageIndex);
    auto mobile = column ? mDictionary.find(mobileKey) : mDictionary.end();
    if (column && mobile != mDictionary.end()) {
        if (index < mobile->second.size()) return mobile->second[index];
    } else if (auto kv = mOldDictionary.find(mobileKey); kv != mOldDictionary.end()) {
        return kv->second;
    }
    // A row that ends before the selected column shows its key: with index 2, a row of two texts
    // has none to give.
    if (column)
        if (auto row = mDictionary.find(key); row != mDictionary.end())
            return index < row->second.size() ? row->second[index] : key;
    if (auto kv = mOldDictionary.find(key); kv != mOldDictionary.end()) return kv->second;
    return key;
}

// Unlike Get, this selects no language first; it answers from what is loaded now.
bool Localization::Exists(const std::string& key) {
    if (mLanguageIndex != -1) return mDictionary.count(key) > 0;
    return mOldDictionary.count(key) > 0;
}

// ---- the language ----

void Localization::setLanguage(const std::string& value) {
    // An equal name alone is not enough: OnDisable drops the tables but keeps mLanguage, and the
    // same language must then load again.
    if (value == mLanguage && (value.empty() || LanguageInEffect())) return;
    if (value.empty()) {
        ClearKeyValueTable();
        engine::Prefs::DeleteKey(LanguagePrefKey);
        return;
    }
    // Saved because the new option and SelectLanguage's reset to -1 overwrite these before the
    // outcome is known.
    const LocalOption previousOption = currentOption;
    const int previousIndex = mLanguageIndex;
    const bool wasInEffect = LanguageInEffect();
    currentOption = GetLocalOption(value);

    if (mDictionary.empty()) {
        std::optional<std::string> table;
        // The table is tried once; the flag stops later switches from reading a missing one again
        // until it is reset.
        if (!localizationHasBeenSet) table = engine::Resources::LoadText("Local/" + LocalAssetName());
        localizationHasBeenSet = true;
        if (!(table && LoadCSV(*table, "Local/" + LocalAssetName()))) {
            if (IsPlainName(value) && engine::Resources::Exists(value) && LoadFallbackText(value, value))
                return;
        }
    }
    if (!mDictionary.empty() && SelectLanguage(value)) return;
    if (mInstance)
        for (const std::string& path : mInstance->languages)
            if (LastPathPart(path) == value && LoadFallbackText(path, value)) return;

    if (wasInEffect) {
        // The language shown so far stays, with its column and stored choice.
        engine::Log::Warningf("no texts for the language '{}'; '{}' stays", value, mLanguage);
        // The key=value table and mLanguage were not touched on the failed path, so these two
        // assignments complete the return.
        currentOption = previousOption;
        mLanguageIndex = previousIndex;
        return;
    }
    engine::Log::Warningf("no texts for the language '{}'", value);
    ClearKeyValueTable();
    engine::Prefs::DeleteKey(LanguagePrefKey);
}

bool Localization::SelectLanguage(const std::string& language) {
    // Reset even when the language is not found; setLanguage puts the old index back.
    mLanguageIndex = -1;
    if (mDictionary.empty()) return false;
    auto header = mDictionary.find("KEY");
    if (header == mDictionary.end()) return false;
    const auto& names = header->second;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != language) continue;
        ClearKeyValueTable();
        // The header is stored without its key cell, so position i is also the text index in each
        // row: with {english, korean} under KEY, korean is 1.
        mLanguageIndex = int(i);
        mLanguage = language;
        engine::Prefs::SetString(LanguagePrefKey, language);
        // Comes last, so that receivers already read the new language and column.
        TellMenuPanels();
        return true;
    }
    return false;
}

bool Localization::LoadCSV(std::string_view text, std::string_view source) {
    ByteReader reader(text, std::string(source));
    BetterList<std::string>* header = reader.ReadCSV();
    // Checked before the clear, so a text without a usable header leaves the loaded table alone.
    if (!header || header->size < 2) return false;
    (*header)[0] = "KEY";
    const int columns = header->size;
    mDictionary.clear();
    // Added first, so a later row with the key KEY is dropped as a duplicate.
    AddRow(*header);
    while (BetterList<std::string>* record = reader.ReadCSV()) {
        if (reader.recordCells() < columns)
            engine::Log::Warningf("{} line {}: the row '{}' has {} of the {} columns", source,
                                  reader.recordLine(), record->size > 0 ? (*record)[0] : std::string(),
                                  reader.recordCells(), columns);
        AddRow(*record);
    }
    return true;
}

void Localization::Load(const std::string& assetName, std::string_view text) {
    ByteReader reader(text);
    Set(assetName, reader.ReadDictionary());
}

void Localization::Set(const std::string& languageName,
                       std::unordered_map<std::string, std::string> dictionary) {
    mLanguage = languageName;
    engine::Prefs::SetString(LanguagePrefKey, languageName);
    mOldDictionary = std::move(dictionary);
    mKeyValueInUse = true;
    // A later switch to another language may then try the table again.
    localizationHasBeenSet = false;
    mLanguageIndex = -1;
    TellMenuPanels();
}

// ---- options and state ----

LocalOption Localization::GetLocalOption(const std::string& localCode) {
    if (!primeLocalOption) return LocalOption::Null;
    for (const LocalOption& option : primeLocalOption->localData)
        if (option.localCode == localCode) return option;
    return LocalOption::Null;
}

std::string Localization::LocalAssetName() {
    return primeLocalOption ? primeLocalOption->localAssetName : std::string("Localize");
}

const std::unordered_map<std::string, std::vector<std::string>>& Localization::dictionary() {
    if (!localizationHasBeenSet) SelectStoredLanguage();
    return mDictionary;
}

Localization* Localization::instance() {
    if (!mInstance) {
        if (auto* found = engine::FindObjectOfType<Localization>()) {
            mInstance = found;
        } else {
            engine::SceneObject* holder = engine::SceneObject::Create("_Localization");
            engine::DontDestroyOnLoad(holder);
            Localization* added = holder->AddComponent<Localization>();
            // The component's Awake may have registered it already.
            if (!mInstance) mInstance = added;
        }
    }
    return mInstance.get();
}

void Localization::LoadLocalOption() {
    auto providers = engine::Resources::LoadAll<LocalOptionProvider>("Local");
    // Without a provider no language is chosen here; the first Get does it with the default table
    // name.
    if (providers.empty()) return;
    primeLocalOption = providers.front();
    // Strictly greater keeps the first of equals: priorities 1, 5, 5 give the second provider.
    for (auto& p : providers)
        if (p->priority > primeLocalOption->priority) primeLocalOption = p;
    SelectStoredLanguage();
}

void Localization::ResetState() {
    mInstance = nullptr;
    primeLocalOption.reset();
    currentOption = LocalOption::Null;
    localizationHasBeenSet = false;
    mDictionary.clear();
    mOldDictionary.clear();
    mKeyValueInUse = false;
    mLanguageIndex = -1;
    mLanguage.clear();
}

void Localization::SelectStoredLanguage() {
    if (engine::Prefs::HasKey(LanguagePrefKey))
        setLanguage(engine::Prefs::GetString(LanguagePrefKey));
    else
        setLanguage(Pref<>::GetDefaultLanguage());
}

// The path only finds the text; the name becomes the language. On failure nothing has changed.
bool Localization::LoadFallbackText(const std::string& path, const std::string& name) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warningf("language text '{}' not found", path);
        return false;
    }
    Load(name, *text);
    return true;
}

void Localization::ClearKeyValueTable() {
    mOldDictionary.clear();
    mKeyValueInUse = false;
}

void Localization::TellMenuPanels() {
    IMenuService* menus = IMenuService::Current();
    if (!menus) return;
    // Held by reference because a receiver may destroy panels during the broadcast; those gone are
    // skipped.
    std::vector<engine::Ref<engine::SceneObject>> panels;
    for (auto* o : menus->MenuPanelObjects()) panels.emplace_back(o);
    for (auto& panel : panels) {
        if (!panel) continue;
        // A failing receiver does not undo the selection.
        try {
            panel->BroadcastMessage("OnLocalize");
        } catch (const std::exception& e) {
            engine::Log::Warningf("OnLocalize failed on '{}': {}", panel->name(), e.what());
        } catch (...) {
            engine::Log::Warningf("OnLocalize failed on '{}'", panel->name());
        }
    }
}

// ---- the component ----

void Localization::Awake() {
    // A second copy removes its whole object and leaves the registered one in charge.
    if (mInstance && mInstance.get() != this) {
        engine::Destroy(sceneObject());
        return;
    }
    mInstance = this;
    engine::DontDestroyOnLoad(transform()->root()->sceneObject());
    if (mDictionary.empty() && mOldDictionary.empty()) SelectStoredLanguage();
    // With no language yet, the first listed text supplies one.
    if (mLanguage.empty() && !languages.empty()) setLanguage(LastPathPart(languages.front()));
}

void Localization::OnEnable() {
    if (!mInstance) mInstance = this;
}

// Only the registered component drops the tables: a second copy that removes
// itself must not take the live texts with it.
void Localization::OnDisable() {
    if (mInstance && mInstance.get() != this) return;
    // mLanguage and the stored choice stay, so the next Get reloads the same language.
    localizationHasBeenSet = false;
    mLanguageIndex = -1;
    mDictionary.clear();
    ClearKeyValueTable();
}

void Localization::OnDestroy() {
    if (mInstance.get() == this) mInstance = nullptr;
}

}  // namespace QXPackage
