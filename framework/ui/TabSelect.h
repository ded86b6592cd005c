// A tab switcher (see Tab.h): shows object k of its list and hides the others.
// A missing entry is skipped.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabSelect : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabSelect";

    std::vector<engine::Ref<engine::SceneObject>> objList;

    int GetLength() const override { return int(objList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("objList", objList);
    }
};

}  // namespace QXPackage
