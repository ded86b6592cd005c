// A tutorial step that stamps the game time; map touches just after it are ignored while a wait flag is set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

class TuaTimeStamp : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaTimeStamp";

    void Next(EndCallback endCallback) override;
    void Close() override{};

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
    }
};

}  // namespace QXPackage
