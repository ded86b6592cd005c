// A tab switcher (see TabValue.h) that moves one target: selecting k shows the
// target and puts it at a local position of its list plus the offset; an index
// outside the list hides it. Deselected entries change nothing.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ui/TabValue.h"

namespace QXPackage {

class TabPosVectorValue : public TabValue {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabPosVectorValue";

    engine::Ref<engine::Transform> target;
    std::vector<glm::vec3> targetList;
    glm::vec3 offset{0, 0, 0};

    int Length() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int) override {}
    void OutOfRange() override;
    std::vector<std::string> MissingEntries() const override;

    template <class V>
    void Fields(V& v) {
        TabValue::Fields(v);
        v("target", target);
        v("targetList", targetList);
        v("offset", offset);
    }

protected:
    std::string_view KindName() const override { return ClassName; }
};

}  // namespace QXPackage
