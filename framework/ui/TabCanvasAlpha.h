// A tab switcher (see Tab.h): gives canvas group k the active alpha and the others the inactive one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabCanvasAlpha : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabCanvasAlpha";

    float activeAlpha{};
    float deactiveAlpha{};
    std::vector<engine::Ref<engine::CanvasGroup>> targetList;

    int GetLength() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;
    std::vector<std::string> MissingEntries() const override;

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("activeAlpha", activeAlpha);
        v("deactiveAlpha", deactiveAlpha);
        v("targetList", targetList);
    }

private:
    void Apply(int index, bool active);
};

}  // namespace QXPackage
