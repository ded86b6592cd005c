// A tutorial step that presses a named button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

// The press happens once in Next and leaves no state behind, so Close has nothing to undo.
class TuaClickNamedBtn : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaClickNamedBtn";

    std::string btnName;
    void Next(EndCallback endCallback) override;
    void Close() override{};

    template <class V>
    void Fields(V& v) {
        // This template hides the base one, so without the call chainToNext would not be visited.
        TutorialAction::Fields(v);
        v("btnName", btnName);
    }
};

}  // namespace QXPackage
