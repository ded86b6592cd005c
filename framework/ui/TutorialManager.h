// Minimal stand-in until the tutorial system is built: the in-tutorial test,
// the temporary integer flags that flag-gated buttons read, and the calls the
// state-machine actions make (no tutorial ever runs, so they do nothing).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/FlagEntity.h"
#include "framework/ui/ITutorialStep.h"

namespace QXPackage {

class TutorialManager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TutorialManager";

    static inline engine::Ref<TutorialManager> _instance;
    // The live manager; the stand-in makes none.
    static TutorialManager* Instance() { return _instance.get(); }
    // The registered step of the running tutorial, or none.
    ITutorialStep* tutorialStep = nullptr;
    // The temporary integer flags of the running tutorial, in insertion order.
    std::vector<FlagEntity> instantFlag;

    // Game time of the last time-stamp step; taps just after it are ignored.
    static inline float _TimeStamp = 0;
    // Lets the running tutorial go on to its next step; nothing runs yet.
    void NextTutorial() {}

    bool CheckAndStartTutorial(const std::string& /*tutorialName*/) { return false; }
    bool CheckAndStartStory(const std::string& /*storyName*/, const std::string& /*checkFlag*/,
                            const std::string& /*storySceneName*/) {
        return false;
    }
    void EndTutorial(const std::string& /*linkedTutorial*/) {}
    void BranchTutorial(int /*index*/) {}
    bool IsInTutorialState(const std::string& /*tutorialState*/) const { return false; }
    // The running tutorial's name; empty while none runs.
    std::string TutorialName() const { return {}; }
    // Temporary flags are kept only while a tutorial runs.
    void SetFlag(const std::string& /*name*/, int /*value*/) {}
    int GetFlag(const std::string& name) const {
        int value = 0;
        return TryGetFlag(name, value) ? value : 0;
    }

    // A tutorial runs or a tip menu is open; nothing runs yet.
    static bool IsInTutorial() { return false; }

    bool TryGetFlag(const std::string& name, int& value) const {
        for (const auto& f : instantFlag)
            if (f.key == name) {
                value = f.value;
                return true;
            }
        return false;
    }
};

}  // namespace QXPackage
