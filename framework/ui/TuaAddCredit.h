// A tutorial step that tops up the balances that cannot pay the given costs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/Cost.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

class TuaAddCredit : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaAddCredit";

    std::vector<Cost> addCredit;
    void Next(EndCallback endCallback) override;
    void Close() override{};

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("addCredit", addCredit);
    }
};

}  // namespace QXPackage
