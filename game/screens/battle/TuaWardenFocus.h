// A tutorial step that glides the map camera to the player's flagship.
#pragma once

#include <string_view>

#include "framework/ui/TutorialAction.h"

namespace QXPackage::Vorlane {

class TuaWardenFocus : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TuaWardenFocus";

    void Next(EndCallback endCallback) override;
    void Close() override {}

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
    }
};

}  // namespace QXPackage::Vorlane
