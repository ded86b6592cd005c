// A tutorial step that sends an event to the current scene state machine (not the tutorial's own).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

class TuaFsmEvent : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaFsmEvent";

    std::string eventName;
    void Next(EndCallback endCallback) override;
    void Close() override{};

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("eventName", eventName);
    }
};

}  // namespace QXPackage
