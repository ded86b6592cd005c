// A tutorial step that waits some seconds of game time before it reports done;
// closing the step or disabling its object stops the wait without a report.
#pragma once

#include <string_view>

#include "engine/routines/Routine.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

class TuaDelay : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaDelay";

    float waitTime = 0;
    EndCallback _endCallback;

    void Next(EndCallback endCallback) override;
    void Close() override;

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("waitTime", waitTime);
    }

private:
    engine::Routine WaitForTime();
    engine::RoutineHandle _routine;
};

}  // namespace QXPackage
