// A step object of a tutorial: runs the tutorial actions on its own object one
// after the other, then sends its end event to the tutorial's state machine and
// may open a story menu or start another tutorial. Enabling the step again
// starts a fresh run; a late report from an action of the old run is ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/ui/ITutorialStep.h"

namespace engine {
class SceneObject;
}

namespace QXPackage {

class TutorialAction;

class MenuOptTutoAction : public engine::Behaviour, public ITutorialStep {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuOptTutoAction";

    std::string endFsmCode = "NEXT";
    std::vector<engine::Ref<TutorialAction>> actions;
    std::vector<engine::Ref<engine::SceneObject>> disableOnStart;
    std::vector<engine::Ref<engine::SceneObject>> disableOnEnd;
    std::string continueStory;
    std::string continueStoryFlag;
    std::string continueStoryScene;
    std::string continueTutorial;
    int index = 0;
    bool isNotCompleteAction = false;
    float recentNextTutorial = 0;

    void OnEnable() override;
    void OnDisable() override;

    void NextTutorial() override;
    void BranchTutorial(int /*index*/) override {}
    // For buttons: ignored within 0.5 s of game time after the step was enabled.
    void NextTutorialWithInterval();

    // Authoring commands.
    void RemoveAllTutoAction();
    void CheckLocalizeOptCorrect(std::vector<engine::SceneObject*>* errors);

    template <class V>
    void Fields(V& v) {
        v("endFsmCode", endFsmCode);
        v("disableOnStart", disableOnStart);
        v("disableOnEnd", disableOnEnd);
        v("continueStory", continueStory);
        v("continueStoryFlag", continueStoryFlag);
        v("continueStoryScene", continueStoryScene);
        v("continueTutorial", continueTutorial);
    }

private:
    void EndCallback(int runToken, bool done);
    void FinishStep();
    int _runToken = 0;
};

}  // namespace QXPackage
