// Copy and paste of transforms between selections. A paste pairs clips with
// objects by name first (several objects of one name take that name's clips in
// turn); the objects no name matched then take the clips in a fixed order: the
// clips in copy order, with those no object matched moved to the end.
#pragma once

#include <string>
#include <vector>

#include "samples/layvex/AttribureFilter.h"
#include "samples/layvex/Clipboard.h"
#include "samples/layvex/ClipboardHierarchy.h"
#include "samples/layvex/SpaceType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Quenby::Layvex {

class CopyPaste {
public:
    using Objects = std::vector<engine::SceneObject*>;

    static void CopyTransform(std::vector<Clipboard>& clips, const Objects& objs, SpaceType spaceType);
    static void PasteTransform(const std::vector<Clipboard>* clips, const Objects& objs,
                               const AttribureFilter* filter, SpaceType spaceType);

    static void CopyTransformHierarchy(std::vector<ClipboardHierarchy>& clipHierarchy, const Objects& objs,
                                       SpaceType spaceType);
    static void CopyTransformHierarchy(ClipboardHierarchy& clipHierarchy, engine::SceneObject* obj,
                                       SpaceType spaceType);
    static void CopyTransformHierarchy(std::vector<Clipboard>& clips, engine::SceneObject* obj, int depth,
                                       const std::string& path, SpaceType spaceType);
    // The selection is passed in (the library holds none). When its top-level part
    // is the whole selection, the same as CopyTransformHierarchy; otherwise each
    // top-level object gets a hierarchy of itself and the selected objects below it.
    static void CopyTransformHierarchyOnlySelected(std::vector<ClipboardHierarchy>& clipHierarchy,
                                                   const Objects& selection, SpaceType spaceType);
    static void PasteTransformHierarchy(std::vector<ClipboardHierarchy>* clipHierarchy, const Objects& objs,
                                        const AttribureFilter* filter, SpaceType spaceType);
    static void PasteTransformHierarchy(ClipboardHierarchy* clipHierarchy, engine::SceneObject* obj,
                                        const AttribureFilter* filter, SpaceType spaceType);

    static int GetAbsoluteSiblingIndex(const engine::Transform* target);
    // The names from the object just below top down to child, joined by '/'.
    static std::string GetPath(const engine::Transform* child, const engine::Transform* top);
};

}  // namespace Quenby::Layvex
