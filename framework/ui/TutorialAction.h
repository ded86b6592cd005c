// One small thing a tutorial step does (point at a button, type a message,
// wait, set a flag, ...). The step calls Next once per run with a callback that
// takes whether the action is done, and Close on every action when it ends.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class TutorialAction : public engine::Behaviour {
public:
    using EndCallback = std::function<void(bool)>;

    // When this action reports done, the step runs the next one at once.
    bool chainToNext = false;

    virtual void Next(EndCallback endCallback) = 0;
    virtual void Close() = 0;

    // Authoring command: flips chainToNext.
    void ToggleChainOption() { chainToNext = !chainToNext; }

    template <class V>
    void Fields(V& v) {
        v("chainToNext", chainToNext);
    }

protected:
    static void Report(const EndCallback& callback) {
        if (callback) callback(true);
    }
};

}  // namespace QXPackage
