// A tab switcher (see TabValue.h): tints sprite renderer k with the active colour and the others with the
// inactive one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ui/TabValue.h"

namespace QXPackage {

class TabSpriteColorValue : public TabValue {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabSpriteColorValue";

    engine::Color activeColor{};
    engine::Color deactiveColor{};
    std::vector<engine::Ref<engine::SpriteRenderer>> targetList;

    int Length() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;
    std::vector<std::string> MissingEntries() const override;

    template <class V>
    void Fields(V& v) {
        TabValue::Fields(v);
        v("activeColor", activeColor);
        v("deactiveColor", deactiveColor);
        v("targetList", targetList);
    }

protected:
    std::string_view KindName() const override { return ClassName; }

private:
    void Apply(int index, bool active);
};

}  // namespace QXPackage
