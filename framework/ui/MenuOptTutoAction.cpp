/*
 * Runs a tutorial step as a chain of actions that report back through a callback. NextTutorial
 * starts the action at index and locks the step with isNotCompleteAction; the report reaches
 * EndCallback, which unlocks it and moves index on. Once index has passed the last action, a
 * further NextTutorial goes to FinishStep. Enabling and disabling both raise _runToken, which ties
 * each report to its run.
 */
#include "framework/ui/MenuOptTutoAction.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/Localize.h"
#include "framework/LocalizeFormat.h"
#include "framework/ui/TuaRichTextMessage.h"
#include "framework/ui/TutorialAction.h"
#include "framework/ui/TutorialEntity.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(MenuOptTutoAction) {
    type.Method("NextTutorial", &MenuOptTutoAction::NextTutorial);
    type.Method("NextTutorialWithInterval", &MenuOptTutoAction::NextTutorialWithInterval);
}

void MenuOptTutoAction::OnEnable() {
    recentNextTutorial = engine::Time::time();
    TutorialManager::Instance()->RegisterStep(this);
    actions.clear();
    for (TutorialAction* a : sceneObject()->GetComponents<TutorialAction>()) actions.emplace_back(a);
    index = 0;
    // A new run: an action of the previous run that has not reported no longer holds the step.
    isNotCompleteAction = false;
    // From 0, enabling gives 1, disabling 2 and enabling again 3, so a report carrying 1 no longer
    // matches.
    ++_runToken;
    for (auto& o : disableOnStart)
        if (o) o->SetActive(false);
    if (!actions.empty()) NextTutorial();
}

void MenuOptTutoAction::OnDisable() {
    ++_runToken;
    isNotCompleteAction = false;
    // Clears the manager's step only while it is still this one, so another step registered since
    // then stays.
    if (auto& manager = TutorialManager::_instance; manager && manager->tutorialStep.get() == this)
        manager->tutorialStep = nullptr;
}

void MenuOptTutoAction::NextTutorial() {
    if (isNotCompleteAction) return;
    if (index < int(actions.size())) {
        TutorialAction* action = actions[size_t(index)].get();
        // An action gone since OnEnable is skipped; if none is left, the recursion ends in
        // FinishStep.
        if (!action) {
            ++index;
            NextTutorial();
            return;
        }
        // Locked before Next, because an action may report inside that very call; locking
        // afterwards would undo its unlock.
        isNotCompleteAction = true;
        engine::Ref<MenuOptTutoAction> self(this);
        int token = _runToken;
        action->Next([self, token](bool done) {
            if (self) self->EndCallback(token, done);
        });
        return;
    }
    FinishStep();
}

void MenuOptTutoAction::EndCallback(int runToken, bool done) {
    if (runToken != _runToken) return;  // a report of an earlier run
    isNotCompleteAction = false;
    // An action that reports false keeps its index, so the next NextTutorial runs it again.
    if (!done) return;
    // Read before index moves, as the flag belongs to the action that just reported. With it set
    // at index 0, action 1 starts at once; on the last action it finishes the step.
    bool chain = index < int(actions.size()) && actions[size_t(index)] && actions[size_t(index)]->chainToNext;
    ++index;
    if (chain) NextTutorial();
}

void MenuOptTutoAction::FinishStep() {
    for (auto& a : actions)
        if (a) a->Close();
    for (auto& o : disableOnEnd)
        if (o) o->SetActive(false);
    TutorialManager* manager = TutorialManager::Instance();
    if (manager->IsRunning())
        if (engine::Fsm* machine = manager->tutorialEntity->Machine()) machine->SendEvent(endFsmCode);
    // A story takes precedence: continueTutorial counts only when continueStory is empty.
    if (!continueStory.empty())
        manager->CheckAndStartStory(continueStory, continueStoryFlag, continueStoryScene);
    else if (!continueTutorial.empty())
        manager->CheckAndStartTutorial(continueTutorial);
}

void MenuOptTutoAction::NextTutorialWithInterval() {
    if (engine::Time::time() - recentNextTutorial < 0.5f) return;
    NextTutorial();
}

void MenuOptTutoAction::RemoveAllTutoAction() {
    for (TutorialAction* a : sceneObject()->GetComponents<TutorialAction>()) engine::Destroy(a);
    actions.clear();
    disableOnStart.clear();
    disableOnEnd.clear();
}

void MenuOptTutoAction::CheckLocalizeOptCorrect(std::vector<engine::SceneObject*>* errors) {
    if (!errors) return;
    auto localized = [](engine::SceneObject* o) {
        return o->GetComponent<Localize>() || o->GetComponent<LocalizeFormat>();
    };
    auto listed = [&](engine::SceneObject* o) {
        return std::find(errors->begin(), errors->end(), o) != errors->end();
    };
    engine::SceneObject* self = sceneObject();
    bool hasMessage = self->GetComponent<TuaRichTextMessage>() != nullptr;
    if (hasMessage && localized(self) && !listed(self)) errors->push_back(self);
    std::vector<engine::SceneObject*> walk{self};
    while (!walk.empty()) {
        engine::SceneObject* o = walk.back();
        walk.pop_back();
        for (auto* child : o->transform()->children()) walk.push_back(child->sceneObject());
        // The rule is reversed for the step's own object when it has a TuaRichTextMessage: it is
        // listed above for having a localizer, so it must not be listed here for lacking one.
        if (o == self && hasMessage) continue;
        if (o->GetComponent<engine::Text>() && !localized(o) && !listed(o)) errors->push_back(o);
    }
}

}  // namespace QXPackage
