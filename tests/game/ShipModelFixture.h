// Ship model objects built as the generated unit templates are: a root with
// the cosmetic parts component and the selection outline (off, set up by the
// design step), its "model" merging the hull "model/hull" and the parts under
// "model/aCustomize" / "model/aCustomizeMirror". Part rows and their templates
// are written to a private resource folder.
#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/ShipCustomParts.h"
#include "game/units/CombineMesh.h"
#include "game/units/Outline.h"
#include "game/units/ShipOutfit.h"
#include "tests/game/GameFixture.h"

namespace gametest {

class ShipModelFixture : public GameFixture {
protected:
    // A part row whose template draws one triangle (3 vertices).
    void PartRow(const std::string& id) {
        WriteResource("Meshes/Test/tri.json", R"({"type": "engine.Mesh", "name": "tri", "fields": {
            "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1]],
            "triangles": [0, 1, 2]}})");
        WriteResource(
            "Object/Part/" + id + ".json",
            R"({"type": "engine.Template", "root": {"name": ")" + id +
                R"(", "components": [{"type": "engine.MeshRenderer", "fields": {"mesh": "Meshes/Test/tri"}}]}})");
        auto row = std::make_shared<ShipCustomParts>();
        row->id = id;
        row->_template = "Object/Part/" + id;
        Register(row);
    }

    static std::shared_ptr<engine::Mesh> Hull() {
        auto m = std::make_shared<engine::Mesh>();
        // A closed tetrahedron-like hull: 4 vertices, 4 faces.
        m->vertices = {{0, 0, 1}, {-1, 0, -1}, {1, 0, -1}, {0, 1, 0}};
        m->normals = {{0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        m->triangles = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0};
        return m;
    }

    struct ShipObject {
        engine::SceneObject* root;
        engine::SceneObject* model;
        ShipOutfit* outfit;
        Outline* outline;
        engine::MeshRenderer* modelRenderer;
    };

    ShipObject MakeShip(bool useTask = false, const std::string& name = "unit") {
        ShipObject s;
        s.root = engine::SceneObject::Create(name);
        s.root->SetActive(false);
        s.model = engine::SceneObject::Create("model", s.root->transform());
        s.modelRenderer = s.model->AddComponent<engine::MeshRenderer>();
        s.modelRenderer->materials = {std::make_shared<engine::Material>()};
        s.model->AddComponent<CombineMesh>()->_combineOnStart = false;
        auto* hull =
            engine::SceneObject::Create("hull", s.model->transform())->AddComponent<engine::MeshRenderer>();
        hull->mesh = Hull();
        auto* anchor = engine::SceneObject::Create("aCustomize", s.model->transform());
        anchor->transform()->setLocalScale({2, 2, 2});
        auto* mirror = engine::SceneObject::Create("aCustomizeMirror", s.model->transform());
        mirror->transform()->setLocalScale({-2, 2, 2});
        s.outfit = s.root->AddComponent<ShipOutfit>();
        s.outfit->_customPartsAnchor = anchor->transform();
        s.outfit->_customPartsMirrorXAnchor = mirror->transform();
        s.outline = s.root->AddComponent<Outline>();
        s.outline->_autoOutline = false;
        s.outline->_meshTarget = s.modelRenderer;
        s.outline->_useTask = useTask;
        s.outline->OutlineWidth(4);
        s.outline->setEnabled(false);
        s.root->SetActive(true);
        return s;
    }

    static std::shared_ptr<CustomPartInfo> Part(const std::string& id, int uid, bool mirror = false) {
        auto p = std::make_shared<CustomPartInfo>(id, uid);
        p->_mirrorX = mirror;
        return p;
    }
};

}  // namespace gametest
