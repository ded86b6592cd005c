/*
 * Drives the switchers: `Select` walks the targets in rising index order and leaves the looks to
 * the virtual methods, which therefore get only indices below `GetLength`.
 */
#include "framework/ui/Tab.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(Tab) {}

void Tab::Select(int n) {
    currentTabNum = n;
    const int length = GetLength();
    // There is no return here: the loop still runs and, matching no index, deactivates each
    // target. The length is already read, so a callback must not shrink the list.
    if (n < 0 || n >= length) {
        OutRangeCallback.Raise();
        OutOfRange();
    }
    for (int i = 0; i < length; ++i) {
        if (i == n)
            ActivateTab(i);
        else
            DeactivateTab(i);
    }
}

std::string Tab::Where() const {
    engine::SceneObject* o = sceneObject();
    if (!o) return "?";
    engine::Transform* root = o->transform()->root();
    const std::string& top = root->sceneObject()->name();
    // A tab on the root object gives "Menu", not "Menu/Menu".
    return top == o->name() ? top : top + "/" + o->name();
}

void Tab::ReportMissing(std::string_view list, int index) const {
    const std::string name = typeInfo() ? typeInfo()->name() : std::string(ClassName);
    engine::Log::Errorf("{} on '{}': entry {} of {} is missing", name, Where(), index, list);
}

}  // namespace QXPackage
