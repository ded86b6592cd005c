// A tab switcher (see Tab.h): gives transform k the active local scale and the others the inactive one.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabScale : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabScale";

    glm::vec3 activeScale{};
    glm::vec3 deactiveScale{};
    std::vector<engine::Ref<engine::Transform>> targetList;

    int GetLength() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;
    std::vector<std::string> MissingEntries() const override;

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("activeScale", activeScale);
        v("deactiveScale", deactiveScale);
        v("targetList", targetList);
    }

private:
    void Apply(int index, bool active);
};

}  // namespace QXPackage
