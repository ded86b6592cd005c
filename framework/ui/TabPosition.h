// A tab switcher (see Tab.h) that moves one target: selecting k shows the
// target and puts it at the local position of transform k of its list plus the offset; an index
// outside the list hides it. Deselected entries change nothing.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabPosition : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabPosition";

    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Transform>> targetList;
    glm::vec3 offset{0, 0, 0};

    int GetLength() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int) override {}
    void OutOfRange() override;
    std::vector<std::string> MissingEntries() const override;

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("target", target);
        v("targetList", targetList);
        v("offset", offset);
    }
};

}  // namespace QXPackage
