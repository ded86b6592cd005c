// A tutorial step that selects a tab.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/TabSelect.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

// Close leaves the selection as it is, because the tab that was chosen before is not remembered.
class TuaTabSelect : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaTabSelect";

    engine::Ref<TabSelect> tab;
    int index = 0;
    void Next(EndCallback endCallback) override;
    void Close() override{};

    template <class V>
    void Fields(V& v) {
        // Visits chainToNext as well, since this template hides the one in the base class.
        TutorialAction::Fields(v);
        v("tab", tab);
        v("index", index);
    }
};

}  // namespace QXPackage
