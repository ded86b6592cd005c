// A tab switcher (see TabValue.h): shows object k of its list and hides the others.
// A missing entry is skipped.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/TabValue.h"

namespace QXPackage {

class TabSelectValue : public TabValue {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabSelectValue";

    std::vector<engine::Ref<engine::SceneObject>> objList;

    int Length() const override { return int(objList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;

    template <class V>
    void Fields(V& v) {
        TabValue::Fields(v);
        v("objList", objList);
    }

protected:
    std::string_view KindName() const override { return ClassName; }
};

}  // namespace QXPackage
