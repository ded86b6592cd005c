// Merges the part meshes of a ship model into the object's own mesh, so the
// model draws as one mesh (and outlines smooth one mesh). Merged meshes are kept
// for the whole process by cache id: each ship design is merged once, and every
// later model merged under the same id reuses that mesh and only switches renderers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"

namespace QXPackage::Vorlane {

class CombineMesh : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CombineMesh";

    std::string _cacheId;  // set on the template; the merge takes its id as an argument
    bool _combineOnStart = true;
    static std::map<std::string, std::shared_ptr<engine::Mesh>> _cachedMesh;

    // Merges the meshes below the object (its own included) into its own mesh.
    void Combine(const std::string& id);
    // The same with the object taken out of its parent meanwhile, so that the
    // parent's transform plays no part.
    void CombineTransform(const std::string& id);
    static void CleanCache() { _cachedMesh.clear(); }

    // The merge without cache: steps shared with CombineMesh1.
    static std::shared_ptr<engine::Mesh> MergeBelow(engine::SceneObject* object,
                                                    const std::shared_ptr<engine::Mesh>& previous = nullptr);

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_cacheId", _cacheId);
        v("_combineOnStart", _combineOnStart);
    }

private:
    // The mesh this component merged last: a pooled model merged again must not
    // merge its own earlier result in with its parts.
    std::shared_ptr<engine::Mesh> _merged;
};

}  // namespace QXPackage::Vorlane
