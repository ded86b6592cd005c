// A tutorial step that switches an object on or off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/TutorialAction.h"

namespace QXPackage {

// Close does not restore the earlier active state; another action has to switch the object back.
class TuaObjectActive : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaObjectActive";

    engine::Ref<engine::SceneObject> target;
    // True switches the target on, false switches it off.
    bool enableTarget = true;
    void Next(EndCallback endCallback) override;
    void Close() override{};

    template <class V>
    void Fields(V& v) {
        // The base call adds chainToNext to the visited fields.
        TutorialAction::Fields(v);
        v("target", target);
        v("enableTarget", enableTarget);
    }
};

}  // namespace QXPackage
