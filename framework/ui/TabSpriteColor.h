// A tab switcher (see Tab.h): tints sprite renderer k with the active colour and the others with the inactive
// one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabSpriteColor : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabSpriteColor";

    engine::Color activeColor{};
    engine::Color deactiveColor{};
    std::vector<engine::Ref<engine::SpriteRenderer>> targetList;

    int GetLength() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;
    std::vector<std::string> MissingEntries() const override;

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("activeColor", activeColor);
        v("deactiveColor", deactiveColor);
        v("targetList", targetList);
    }

private:
    void Apply(int index, bool active);
};

}  // namespace QXPackage
