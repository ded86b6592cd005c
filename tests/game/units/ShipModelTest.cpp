// Ship models: team colours by clamped team index, and the merge of a model's
// part meshes, with its process-wide cache by design id, its placement kept
// when the object is moved, turned or scaled, and a pooled model merged again.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"
#include "game/data/GameState.h"
#include "game/units/CombineMesh.h"
#include "game/units/TeamColorSet.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

std::shared_ptr<engine::Mesh> Triangle(float x) {
    auto m = std::make_shared<engine::Mesh>();
    m->vertices = {{x, 0, 0}, {x, 1, 0}, {x + 1, 0, 0}};
    m->triangles = {0, 1, 2};
    return m;
}

// A unit object: root -> "model" (own renderer, the merge) -> two parts.
struct Model {
    engine::SceneObject* root;
    engine::SceneObject* model;
    CombineMesh* combine;
    engine::MeshRenderer* parts[2];
};

Model MakeModel() {
    Model m;
    m.root = engine::SceneObject::Create("unit");
    m.model = engine::SceneObject::Create("model", m.root->transform());
    m.model->AddComponent<engine::MeshRenderer>();
    m.combine = m.model->AddComponent<CombineMesh>();
    m.combine->_combineOnStart = false;
    for (int i = 0; i < 2; ++i) {
        auto* part = engine::SceneObject::Create("part" + std::to_string(i), m.model->transform());
        part->transform()->setLocalPosition({0, 0, float(i)});
        m.parts[i] = part->AddComponent<engine::MeshRenderer>();
        m.parts[i]->mesh = Triangle(float(i));
    }
    return m;
}

class ShipModelDisplay : public GameFixture {};

TEST_F(ShipModelDisplay, TeamIndexOutsideTheListTakesTheNearestEnd) {
    ASSERT_EQ(GameState::Instance(), state);
    state->_teamMat.clear();
    for (int i = 0; i < 3; ++i) {
        auto mat = std::make_shared<engine::Material>();
        mat->setName("team" + std::to_string(i));
        state->_teamMat.push_back(mat);
    }
    state->_teamWardenMat = state->_teamMat;
    Model m = MakeModel();
    auto* colours = m.root->AddComponent<TeamColorSet>();
    colours->FindMeshFilter();
    ASSERT_EQ(colours->_renderer.size(), 3u);
    struct Case {
        int team;
        const char* material;
    };
    for (const Case& c : {Case{-4, "team0"}, Case{1, "team1"}, Case{2, "team2"}, Case{9, "team2"}}) {
        colours->SetTeam(c.team);
        EXPECT_EQ(m.parts[0]->sharedMaterial()->name(), c.material) << c.team;
        colours->SetTeamWarden(c.team);
        EXPECT_EQ(m.parts[1]->sharedMaterial()->name(), c.material) << c.team;
    }
    // Only the first material changes: what an outline added after it stays.
    auto extra = std::make_shared<engine::Material>();
    m.parts[0]->materials.push_back(extra);
    colours->SetTeam(0);
    ASSERT_EQ(m.parts[0]->materials.size(), 2u);
    EXPECT_EQ(m.parts[0]->materials[1], extra);
}

TEST_F(ShipModelDisplay, MergingPutsThePartsIntoTheModelsOwnMeshAndSwitchesRenderers) {
    Model m = MakeModel();
    m.combine->Combine("");
    auto* own = m.model->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(own->mesh);
    EXPECT_EQ(own->mesh->vertices.size(), 6u);
    EXPECT_EQ(own->mesh->vertices[3], glm::vec3(1, 0, 1));  // the second part's offset applied
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(m.parts[0]->enabled());
    EXPECT_FALSE(m.parts[1]->enabled());
    // An empty id never touches the cache.
    EXPECT_TRUE(CombineMesh::_cachedMesh.empty());
}

TEST_F(ShipModelDisplay, TheSameIdMergesOnceAndLaterModelsReuseTheMesh) {
    Model a = MakeModel(), b = MakeModel();
    b.parts[1]->mesh = Triangle(5);  // different parts: the cache decides, not the parts
    a.combine->Combine("ship_Cruiser_1");
    b.combine->Combine("ship_Cruiser_1");
    auto meshA = a.model->GetComponent<engine::MeshRenderer>()->mesh;
    EXPECT_EQ(b.model->GetComponent<engine::MeshRenderer>()->mesh, meshA);
    EXPECT_FALSE(b.parts[1]->enabled());
    EXPECT_EQ(CombineMesh::_cachedMesh.size(), 1u);
    CombineMesh::CleanCache();
    EXPECT_TRUE(CombineMesh::_cachedMesh.empty());
}

TEST_F(ShipModelDisplay, AMovedTurnedScaledModelKeepsItsPlacementAndMergesInItsOwnSpace) {
    Model m = MakeModel();
    m.root->transform()->setPosition({10, 2, -3});
    m.model->transform()->setLocalEulerAngles({0, 90, 0});
    m.model->transform()->setLocalScale({2, 2, 2});
    glm::vec3 pos = m.model->transform()->position();
    glm::quat rot = m.model->transform()->rotation();
    glm::vec3 before = m.parts[1]->transform()->TransformPoint({1, 0, 0});
    m.combine->Combine("");
    EXPECT_NEAR(glm::length(m.model->transform()->position() - pos), 0, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(m.model->transform()->rotation(), rot)), 1, 1e-5f);
    EXPECT_EQ(m.model->transform()->localScale(), glm::vec3(2));
    auto* own = m.model->GetComponent<engine::MeshRenderer>();
    // The part's vertex lands where it was drawn before the merge.
    glm::vec3 after = own->transform()->TransformPoint(own->mesh->vertices[3]);
    EXPECT_NEAR(glm::length(after - before), 0, 1e-4f);
}

TEST_F(ShipModelDisplay, APooledModelMergedAgainDoesNotTakeInItsEarlierMerge) {
    Model m = MakeModel();
    m.combine->Combine("");
    m.combine->Combine("");
    EXPECT_EQ(m.model->GetComponent<engine::MeshRenderer>()->mesh->vertices.size(), 6u);
}

TEST_F(ShipModelDisplay, MergeTransformLeavesTheParentOutAndPutsTheModelBack) {
    Model m = MakeModel();
    m.root->transform()->setLocalScale({3, 3, 3});
    m.combine->CombineTransform("battle");
    EXPECT_EQ(m.model->transform()->parent(), m.root->transform());
    // Merged without the parent's scale: the part keeps its own size in the mesh.
    EXPECT_EQ(CombineMesh::_cachedMesh.at("battle")->vertices[5], glm::vec3(2, 0, 1));
}

}  // namespace
