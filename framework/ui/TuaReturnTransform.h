// A tutorial step that puts a lifted named UI element back where it was registered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

class TuaReturnTransform : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaReturnTransform";

    std::string uiName;
    void Next(EndCallback endCallback) override;
    void Close() override{};

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("uiName", uiName);
    }
};

}  // namespace QXPackage
