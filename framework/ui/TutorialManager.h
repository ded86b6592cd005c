// The single running tutorial: starts tutorial templates by name, keeps their
// temporary integer and string flags (never saved, emptied when the tutorial
// ends, when a new one starts and when its copy goes with a scene change),
// forwards "next" to the registered step and opens story and tip menus. Lives
// on the persistent object "[TutorialManager]", made on first use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/FlagEntity.h"
#include "framework/FlagStringEntity.h"
#include "framework/QXAction.h"
#include "framework/ui/ITutorialStep.h"

namespace engine {
class Routine;
}

namespace QXPackage {

class Menu;
class TutorialEntity;

class TutorialManager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TutorialManager";

    static inline engine::Ref<TutorialManager> _instance;
    // The live manager; made (and kept across scene loads) on first use.
    static TutorialManager* Instance();

    static inline QXAction<std::string> OnTutorialStart;
    static inline QXAction<std::string> OnTutorialEnd;
    // Game time of the last time-stamp step; taps just after it are ignored.
    static inline float _TimeStamp = 0;

    // The temporary flags of the running tutorial, in insertion order.
    std::vector<FlagEntity> instantFlag;
    std::vector<FlagStringEntity> instantStringFlag;
    // The running tutorial's copy; a tutorial runs exactly while it is set.
    engine::Ref<TutorialEntity> tutorialEntity;
    // The registered step (a component implementing ITutorialStep), or none.
    engine::Ref<engine::Component> tutorialStep;
    // The open tip menu, set and cleared by UITipOption.
    engine::Ref<Menu> currnetTipMenu;

    void Awake() override;

    ITutorialStep* TutorialStep() const;
    void RegisterStep(engine::Component* step);

    bool CheckAndStartTutorial(const std::string& tutorialName);
    void EndTutorial(const std::string& linkedTutorial);
    // Lets the running tutorial go on: the registered step, else "NEXT" to its machine.
    void NextTutorial();
    void BranchTutorial(int /*index*/) {}
    bool IsInTutorialState(const std::string& tutorialState);

    bool CheckAndStartStory(const std::string& storyName, const std::string& checkFlag,
                            const std::string& storySceneName);
    bool CheckAndStartTip(const std::string& tipName, const std::string& checkFlag,
                          const std::string& tipSceneName);
    bool CheckAndStartTipAddressable(const std::string& tipName, const std::string& checkFlag);

    // A tutorial runs.
    bool IsRunning();
    std::string TutorialName();
    std::string TutorialStepName();
    std::string TutorialStateName();

    void SetFlag(const std::string& name, int value);
    int GetFlag(const std::string& name);
    bool TryGetFlag(const std::string& name, int& value);
    void RemoveFlag(const std::string& name);
    void SetStringFlag(const std::string& name, const std::string& value);
    std::string GetStringFlag(const std::string& name);
    bool TryGetStringFlag(const std::string& name, std::string& value);
    void RemoveStringFlag(const std::string& name);

    // A tutorial runs or a tip menu is open: saving, the back key of the main
    // menus, the two-finger zoom and flag buttons that ask for it are blocked.
    static bool IsInTutorial();

private:
    engine::Routine WaitAndOpenTutoMenu(std::string name);
    bool OpenStoryOrTip(const std::string& name, const std::string& checkFlag, const std::string& sceneName);
    // Forgets what belonged to a copy that went without EndTutorial (a scene change).
    void DropLostTutorial();
    void ClearRunState();

    bool _hadTutorial = false;
};

}  // namespace QXPackage
