// A tutorial step that gives the player stars (production points), optionally
// only while the player has fewer than that.
#pragma once

#include <string_view>

#include "framework/ui/TutorialAction.h"

namespace QXPackage::Vorlane {

class TuaAddProdPts : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TuaAddProdPts";

    int addProdPts = 0;
    bool onlyAddIfLower = false;
    EndCallback _endCallback;

    void Next(EndCallback endCallback) override;
    void Close() override {}

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("addProdPts", addProdPts);
        v("onlyAddIfLower", onlyAddIfLower);
    }
};

}  // namespace QXPackage::Vorlane
