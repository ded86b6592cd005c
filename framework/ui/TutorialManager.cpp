/*
 * Runs one tutorial at a time and holds the temporary flags that belong to it.
 * CheckAndStartTutorial refuses a tutorial whose persistent flag is set, has TutorialEntity make
 * the copy and records it; EndTutorial sets that flag, destroys the copy and may start a linked
 * tutorial. The state queries and flag setters go through IsRunning, which first clears what is
 * left of a copy that vanished with its scene. Stories and tips take a separate path: they check a
 * flag and open a menu, after requesting a scene load if one is needed.
 */
#include "framework/ui/TutorialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "framework/Flag.h"
#include "framework/Utility.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/TutorialEntity.h"
#include "framework/ui/TutorialMenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TutorialManager) {}

namespace {

// The result points into the list, so it must not be kept across an insertion or removal.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& list, const std::string& key) {
    for (auto& e : list)
        if (e.key == key) return &e;
    return nullptr;
}

template <class Entry>
void EraseFirst(std::vector<Entry>& list, const std::string& key) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.key == key; });
    if (it != list.end()) list.erase(it);
}

std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
    return out;
}

// Empty parts are kept: "a;;b" gives "a", "" and "b". An empty text gives one empty part, so the
// result has at least one entry and callers may read parts[0].
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

TutorialManager* TutorialManager::Instance() {
    // Creates the manager on first use, and again if the earlier one has been destroyed.
    if (!_instance) {
        auto* object = engine::SceneObject::Create("[TutorialManager]");
        engine::DontDestroyOnLoad(object);
        _instance = object->AddComponent<TutorialManager>();
    }
    return _instance.get();
}

void TutorialManager::Awake() {
    // A manager placed in a scene becomes the instance if there is none yet; a later one does not
    // replace it.
    if (!_instance) _instance = this;
}

ITutorialStep* TutorialManager::TutorialStep() const {
    // Gives null when no step is registered or the component does not implement ITutorialStep.
    return dynamic_cast<ITutorialStep*>(tutorialStep.get());
}

void TutorialManager::RegisterStep(engine::Component* step) {
    tutorialStep = step;
}

void TutorialManager::ClearRunState() {
    instantFlag.clear();
    instantStringFlag.clear();
    tutorialStep = nullptr;
}

void TutorialManager::DropLostTutorial() {
    // A set _hadTutorial with an empty reference means that the copy was destroyed without
    // EndTutorial.
    if (!_hadTutorial || tutorialEntity) return;
    // The copy went with its scene: nothing may keep waiting for it.
    _hadTutorial = false;
    ClearRunState();
    engine::Log::Info("TutorialManager: the running tutorial left with its scene");
}

bool TutorialManager::IsRunning() {
    DropLostTutorial();
    return bool(tutorialEntity);
}

bool TutorialManager::CheckAndStartTutorial(const std::string& tutorialName) {
    if (IsRunning()) return false;
    Flag* flags = Flag::Instance.get();
    if (!flags) return false;
    // A non-zero flag marks the tutorial as finished, or as merely started if it has
    // completeFlagAtStart.
    if (flags->GetFlag(tutorialName) != 0) return false;
    TutorialEntity* copy = TutorialEntity::StartTutorial(tutorialName);
    if (!copy) {
        engine::Log::Warningf("TutorialManager: the tutorial '{}' cannot start without its template",
                              tutorialName);
        return false;
    }
    // Whatever an earlier run left behind belongs to no tutorial now.
    ClearRunState();
    // The order matters: PresetInstanceFlag writes through SetFlag, which needs a running
    // tutorial, and a ClearRunState after it would wipe the new flags.
    tutorialEntity = copy;
    _hadTutorial = true;
    if (!copy->sceneObject()->activeSelf()) copy->sceneObject()->SetActive(true);
    // With the flag set this early, a tutorial that is cut short is not started again.
    if (copy->completeFlagAtStart) flags->SetFlag(tutorialName, 1);
    copy->PresetInstanceFlag();
    OnTutorialStart.Raise(tutorialName);
    return true;
}

void TutorialManager::EndTutorial(const std::string& linkedTutorial) {
    if (!IsRunning()) return;
    // Copied before the object is destroyed, because the end event still needs the name.
    std::string name = tutorialEntity->sceneObject()->name();
    if (Flag* flags = Flag::Instance.get()) flags->SetFlag(name, 1);
    TutorialEntity::EndTutorial();
    // Everything is cleared before the event is raised, so listeners see no tutorial running and
    // may start one themselves; the linked tutorial is then refused.
    tutorialEntity = nullptr;
    _hadTutorial = false;
    ClearRunState();
    OnTutorialEnd.Raise(name);
    if (!linkedTutorial.empty()) CheckAndStartTutorial(linkedTutorial);
}

void TutorialManager::NextTutorial() {
    // A registered step gets the request first; without one, the state machine of the running copy
    // receives the event.
    if (ITutorialStep* step = TutorialStep()) {
        step->NextTutorial();
        return;
    }
    if (!IsRunning()) return;
    if (engine::Fsm* machine = tutorialEntity->Machine()) machine->SendEvent("NEXT");
}

std::string TutorialManager::TutorialName() {
    return IsRunning() ? tutorialEntity->sceneObject()->name() : std::string();
}

std::string TutorialManager::TutorialStepName() {
    if (!IsRunning()) return {};
    engine::Fsm* machine = tutorialEntity->Machine();
    return machine ? machine->activeStateName() : std::string();
}

std::string TutorialManager::TutorialStateName() {
    if (!IsRunning()) return {};
    return TutorialName() + "." + TutorialStepName();
}

// Tests the running tutorial against alternatives separated by ';', each written as tutorial.step.
// With Intro at step Move, "Intro.Jump; Intro.Move" fails on the first alternative and matches the
// second. Blanks are removed first, so spacing in the authored text does not matter, but names
// that contain blanks cannot match.
bool TutorialManager::IsInTutorialState(const std::string& tutorialState) {
    if (!IsRunning()) return false;
    std::string text = WithoutBlanks(tutorialState);
    // An empty text sets no condition, so it holds for whichever tutorial is running.
    if (text.empty()) return true;
    const std::string name = TutorialName();
    const std::string step = TutorialStepName();
    for (const std::string& alternative : Split(text, ';')) {
        if (alternative.find('.') == std::string::npos) return true;
        std::vector<std::string> parts = Split(alternative, '.');
        if (parts[0] != name) continue;
        if (parts.size() > 1 && parts[1] != step) continue;
        return true;
    }
    return false;
}

void TutorialManager::SetFlag(const std::string& name, int value) {
    if (!IsRunning()) return;
    if (FlagEntity* e = FindEntry(instantFlag, name))
        e->value = value;
    else
        instantFlag.push_back({name, value});
}

int TutorialManager::GetFlag(const std::string& name) {
    int value = 0;
    return TryGetFlag(name, value) ? value : 0;
}

bool TutorialManager::TryGetFlag(const std::string& name, int& value) {
    // Reset first, so a failed lookup leaves 0 and not the caller's old number.
    value = 0;
    if (!IsRunning()) return false;
    FlagEntity* e = FindEntry(instantFlag, name);
    if (!e) return false;
    value = e->value;
    return true;
}

void TutorialManager::RemoveFlag(const std::string& name) {
    // Removing a name that is not in the list does nothing.
    EraseFirst(instantFlag, name);
}

void TutorialManager::SetStringFlag(const std::string& name, const std::string& value) {
    if (!IsRunning()) return;
    if (FlagStringEntity* e = FindEntry(instantStringFlag, name))
        e->value = value;
    else
        instantStringFlag.push_back({name, value});
}

std::string TutorialManager::GetStringFlag(const std::string& name) {
    std::string value;
    TryGetStringFlag(name, value);
    return value;
}

bool TutorialManager::TryGetStringFlag(const std::string& name, std::string& value) {
    value.clear();
    if (!IsRunning()) return false;
    FlagStringEntity* e = FindEntry(instantStringFlag, name);
    if (!e) return false;
    value = e->value;
    return true;
}

void TutorialManager::RemoveStringFlag(const std::string& name) {
    EraseFirst(instantStringFlag, name);
}

bool TutorialManager::IsInTutorial() {
    // Reads _instance directly, because Instance() would create a manager just to answer the
    // question.
    TutorialManager* manager = _instance.get();
    if (!manager) return false;
    // An open tip menu counts as being in a tutorial even though IsRunning is false for it.
    return manager->IsRunning() || bool(manager->currnetTipMenu);
}

bool TutorialManager::OpenStoryOrTip(const std::string& name, const std::string& checkFlag,
                                     const std::string& sceneName) {
    Flag* flags = Flag::Instance.get();
    if (!flags || flags->GetFlag(checkFlag) != 0) return false;
    // The menu opens at once if no scene is named or the scene is already loaded. The result true
    // means that opening was requested; on the other branch the menu comes later.
    if (sceneName.empty() || Utility::IsSceneLoaded(sceneName)) {
        TutorialMenuManager::Instance()->OpenMenu(name);
    } else {
        engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        StartRoutine(WaitAndOpenTutoMenu(name));
    }
    return true;
}

bool TutorialManager::CheckAndStartStory(const std::string& storyName, const std::string& checkFlag,
                                         const std::string& storySceneName) {
    return OpenStoryOrTip(storyName, checkFlag, storySceneName);
}

bool TutorialManager::CheckAndStartTip(const std::string& tipName, const std::string& checkFlag,
                                       const std::string& tipSceneName) {
    return OpenStoryOrTip(tipName, checkFlag, tipSceneName);
}

bool TutorialManager::CheckAndStartTipAddressable(const std::string& tipName, const std::string& checkFlag) {
    Flag* flags = Flag::Instance.get();
    if (!flags || flags->GetFlag(checkFlag) != 0) return false;
    if (MenuManager* menus = MenuManager::Instance()) menus->OpenMenuAddressableAsync(tipName, true);
    return true;
}

// The name is taken by value because the caller's string may be gone when the routine resumes, two
// frame ends later.
engine::Routine TutorialManager::WaitAndOpenTutoMenu(std::string name) {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    TutorialMenuManager::Instance()->OpenMenu(name);
}

}  // namespace QXPackage
