// A tab switcher (see Tab.h): gives rect k the active size and the others the inactive one.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabRectSize : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabRectSize";

    glm::vec2 activeSize{};
    glm::vec2 deactiveSize{};
    std::vector<engine::Ref<engine::RectTransform>> targetList;

    int GetLength() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;
    std::vector<std::string> MissingEntries() const override;

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("activeSize", activeSize);
        v("deactiveSize", deactiveSize);
        v("targetList", targetList);
    }

private:
    void Apply(int index, bool active);
};

}  // namespace QXPackage
