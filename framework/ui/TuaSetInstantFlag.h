// A tutorial step that sets a temporary integer flag of the running tutorial.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

class TuaSetInstantFlag : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaSetInstantFlag";

    std::string flagName;
    int flagValue = 0;
    void Next(EndCallback endCallback) override;
    void Close() override{};

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("flagName", flagName);
        v("flagValue", flagValue);
    }
};

}  // namespace QXPackage
