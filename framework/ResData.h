// One named resource of the resource registry: the path of the resource in the
// built-in resources (the key of the path cache). An entry without a name is empty.
// The loading members are defined in Res.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/resources/LoadedObject.h"
#include "framework/LoadedCast.h"
#include "framework/ResType.h"

namespace QXPackage {

struct ResData {
    static constexpr std::string_view ClassName = "QXPackage.ResData";

    std::string name;
    std::string assetPath;  // authored, not read
    ResType type = ResType::SceneObject;
    std::string tag;
    bool isTemporary = false;
    std::string path;

    static ResData Null() { return {}; }
    bool IsNull() const { return name.empty(); }

    // Cached (LoadFromPath) or not (LoadFromPathAndDontCache), on `path`.
    engine::LoadedObject Load(bool caching) const;
    template <class T>
    Loaded<T> Load(bool caching) const;
    void ClearCache() const;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("assetPath", assetPath);
        v("type", type);
        v("tag", tag);
        v("isTemporary", isTemporary);
        v("path", path);
    }
};

}  // namespace QXPackage
