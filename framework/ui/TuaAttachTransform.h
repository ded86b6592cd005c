// A tutorial step that lifts a named UI element under another parent (above a dimming layer, say); closing
// the step puts it back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

class TuaAttachTransform : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaAttachTransform";

    std::string uiName;
    engine::Ref<engine::Transform> newParent;
    bool beforeRefreshParent = false;
    bool isMoved = false;
    void Next(EndCallback endCallback) override;
    void Close() override;

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("uiName", uiName);
        v("newParent", newParent);
        v("beforeRefreshParent", beforeRefreshParent);
    }
};

}  // namespace QXPackage
