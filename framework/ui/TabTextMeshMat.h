// A tab switcher (see Tab.h): gives rich-text label k the active font material and the others the inactive
// one. A missing entry is skipped.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabTextMeshMat : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabTextMeshMat";

    std::shared_ptr<engine::Material> activeMat{};
    std::shared_ptr<engine::Material> deactiveMat{};
    std::vector<engine::Ref<engine::Text>> targetList;

    int GetLength() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("activeMat", activeMat);
        v("deactiveMat", deactiveMat);
        v("targetList", targetList);
    }
};

}  // namespace QXPackage
