// A mesh chosen by language: the object's mesh renderer shows the mesh paired
// with the current language, else the mesh it had when it was created. It
// refreshes on every enable and on "OnLocalize".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace QXPackage {

class LocalMeshReplace : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalMeshReplace";

    struct LocalMeshPair {
        static constexpr std::string_view ClassName = "QXPackage.LocalMeshReplace+LocalMeshPair";
        std::string lanCode;
        std::shared_ptr<engine::Mesh> mesh;

        template <class V>
        void Fields(V& v) {
            v("lanCode", lanCode);
            v("mesh", mesh);
        }
    };

    std::string defaultLanCode = "english";
    std::vector<LocalMeshPair> localMesh;
    std::shared_ptr<engine::Mesh> defaultMesh;
    engine::Ref<engine::MeshRenderer> _mesh;

    void Awake() override;
    void OnEnable() override;
    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        v("defaultLanCode", defaultLanCode);
        v("localMesh", localMesh);
    }

private:
    void DoLocalize();
};

}  // namespace QXPackage
