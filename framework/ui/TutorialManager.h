// Minimal stand-in until the tutorial system is built: the in-tutorial test and
// the temporary integer flags that flag-gated buttons read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/FlagEntity.h"

namespace QXPackage {

class TutorialManager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TutorialManager";

    static inline engine::Ref<TutorialManager> _instance;
    // The temporary integer flags of the running tutorial, in insertion order.
    std::vector<FlagEntity> instantFlag;

    // Game time of the last time-stamp step; taps just after it are ignored.
    static inline float _TimeStamp = 0;
    // Lets the running tutorial go on to its next step; nothing runs yet.
    void NextTutorial() {}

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
