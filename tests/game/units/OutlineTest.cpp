// The selection outline: smoothed normals (the split-vertex cube, opposite
// normals, lone vertices), the depth tests and width by mode, the two materials
// taken out and put back with the component's enabled state and never added
// twice, each mesh smoothed once for the process, and the worker that smooths
// on copies, hands its result back on the main thread and drops it when the
// mesh has gone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/PrefGame.h"
#include "game/units/Outline.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

// A cube of side 2 with three vertices per corner, one per face.
std::shared_ptr<engine::Mesh> SplitCube() {
    auto m = std::make_shared<engine::Mesh>();
    const glm::vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const auto& n : normals) {
        glm::vec3 v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        glm::vec3 u = glm::cross(n, v);
        auto base = int32_t(m->vertices.size());
        for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
            m->vertices.push_back(n + u * c.x + v * c.y);
            m->normals.push_back(n);
        }
        for (int k : {0, 1, 2, 0, 2, 3}) m->triangles.push_back(base + k);
    }
    return m;
}

class OutlineFixture : public GameFixture {
protected:
    // An object with one renderer of the mesh and an outline set up by hand.
    Outline* Outlined(std::shared_ptr<engine::Mesh> mesh, bool useTask = false, bool target = true) {
        auto* obj = engine::SceneObject::Create("unit");
        obj->SetActive(false);  // set up by hand before it wakes
        auto* model = engine::SceneObject::Create("model", obj->transform());
        auto* r = model->AddComponent<engine::MeshRenderer>();
        r->mesh = std::move(mesh);
        r->materials = {std::make_shared<engine::Material>()};
        auto* o = obj->AddComponent<Outline>();
        o->setEnabled(false);
        o->_autoOutline = false;
        o->_useTask = useTask;
        if (target) o->_meshTarget = r;
        obj->SetActive(true);
        return o;
    }
    static engine::MeshRenderer* RendererOf(Outline* o) {
        return o->sceneObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    }
};

TEST_F(OutlineFixture, EveryCornerOfASplitCubeGetsTheNormalisedSumOfItsThreeFaces) {
    auto cube = SplitCube();
    auto smooth = Outline::SmoothNormals(*cube);
    ASSERT_EQ(smooth.size(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        glm::vec3 expected = glm::normalize(glm::sign(cube->vertices[i]));
        EXPECT_NEAR(glm::length(smooth[i] - expected), 0, 1e-5f) << i;
    }
}

TEST_F(OutlineFixture, OppositeNormalsAtOnePointGiveZeroAndALoneVertexKeepsItsOwn) {
    std::vector<glm::vec3> vertices = {{0, 0, 0}, {-0.0f, 0, 0}, {5, 5, 5}};
    std::vector<glm::vec3> normals = {{0, 1, 0}, {0, -1, 0}, {0, 3, 0}};
    auto smooth = Outline::SmoothNormals(vertices, normals);
    EXPECT_EQ(smooth[0], glm::vec3(0));
    EXPECT_EQ(smooth[1], glm::vec3(0));  // -0 and +0 are one position
    EXPECT_EQ(smooth[2], glm::vec3(0, 3, 0));
}

TEST_F(OutlineFixture, ModeDecidesTheDepthTestsAndTheWidth) {
    struct Case {
        Outline::Mode mode;
        float mask, fill, width;
    };
    const Case cases[] = {{Outline::Mode::OutlineAll, 8, 8, 7},
                          {Outline::Mode::OutlineVisible, 8, 4, 7},
                          {Outline::Mode::OutlineHidden, 8, 5, 7},
                          {Outline::Mode::OutlineAndSilhouette, 4, 8, 7},
                          {Outline::Mode::SilhouetteOnly, 4, 5, 0}};
    Outline* o = Outlined(SplitCube());
    o->InitOutline();
    o->OutlineWidth(7);
    o->OutlineColor({0, 0, 1, 1});
    for (const Case& c : cases) {
        o->OutlineMode(c.mode);
        ASSERT_TRUE(o->needsUpdate);
        o->setEnabled(true);
        h.Step();  // the frame writes the properties
        EXPECT_FALSE(o->needsUpdate);
        EXPECT_EQ(o->outlineMaskMaterial->GetFloat("_ZTest"), c.mask) << int(c.mode);
        EXPECT_EQ(o->outlineFillMaterial->GetFloat("_ZTest"), c.fill) << int(c.mode);
        EXPECT_EQ(o->outlineFillMaterial->GetFloat("_OutlineWidth"), c.width) << int(c.mode);
        EXPECT_EQ(o->outlineFillMaterial->GetColor("_OutlineColor"), engine::Color(0, 0, 1, 1));
    }
}

TEST_F(OutlineFixture, OwnMaterialsAreCopiesAndSharedOnesComeFromTheTuningAsset) {
    Outline* own = Outlined(SplitCube());
    own->InitOutline();
    EXPECT_EQ(own->outlineMaskMaterial->name(), "OutlineMask (Instance)");
    EXPECT_EQ(own->outlineFillMaterial->name(), "OutlineFill (Instance)");
    EXPECT_EQ(own->outlineFillMaterial->shader, "OutlineFill");

    tuning->_matOutlineMask = std::make_shared<engine::Material>();
    tuning->_matOutlineFill = std::make_shared<engine::Material>();
    Outline* shared = Outlined(SplitCube());
    shared->_usePrefMaterial = true;
    shared->InitOutline();
    EXPECT_EQ(shared->outlineMaskMaterial, tuning->_matOutlineMask);
    EXPECT_EQ(shared->outlineFillMaterial, tuning->_matOutlineFill);
    engine::DestroyImmediate(shared);
    EXPECT_TRUE(tuning->_matOutlineFill);  // the shared ones stay
}

TEST_F(OutlineFixture, DisablingTakesTheMaterialsOutAndReEnablingNeverAddsThemTwice) {
    Outline* o = Outlined(SplitCube());
    o->InitOutline();
    auto* r = RendererOf(o);
    o->setEnabled(true);
    ASSERT_EQ(r->materials.size(), 3u);
    EXPECT_EQ(r->materials[1], o->outlineMaskMaterial);
    EXPECT_EQ(r->materials[2], o->outlineFillMaterial);
    o->setEnabled(false);
    EXPECT_EQ(r->materials.size(), 1u);
    // A renderer disabled in between keeps them, and takes them only once after.
    o->setEnabled(true);
    r->setEnabled(false);
    o->setEnabled(false);
    EXPECT_EQ(r->materials.size(), 3u);
    r->setEnabled(true);
    o->setEnabled(true);
    EXPECT_EQ(r->materials.size(), 3u);
}

TEST_F(OutlineFixture, WithoutATargetEveryRendererBelowIsOutlinedAndSmoothed) {
    Outline* o = Outlined(SplitCube(), false, false);
    auto* second =
        engine::SceneObject::Create("second", o->transform())->AddComponent<engine::MeshRenderer>();
    second->mesh = SplitCube();
    o->InitOutline();
    EXPECT_EQ(o->renderers.size(), 2u);
    EXPECT_EQ(RendererOf(o)->mesh->uv3.size(), 24u);
    EXPECT_EQ(second->mesh->uv3.size(), 24u);
    o->setEnabled(true);
    EXPECT_EQ(second->materials.size(), 2u);
}

TEST_F(OutlineFixture, AMeshIsSmoothedOnceForTheWholeProcess) {
    auto mesh = SplitCube();
    Outlined(mesh)->InitOutline();
    ASSERT_EQ(mesh->uv3.size(), 24u);
    EXPECT_TRUE(Outline::IsRegistered(mesh->uid()));
    mesh->uv3.assign(24, glm::vec3(9));
    Outlined(mesh)->InitOutline();
    EXPECT_EQ(mesh->uv3[0], glm::vec3(9));  // not worked out again
    // Precomputed normals are taken as they are.
    auto baked = SplitCube();
    Outline* o = Outlined(baked);
    o->bakeKeys = {baked};
    o->bakeValues = {{std::vector<glm::vec3>(24, glm::vec3(0, 1, 0))}};
    o->InitOutline();
    EXPECT_EQ(baked->uv3[5], glm::vec3(0, 1, 0));
}

TEST_F(OutlineFixture, TwoUnitsOfOneDesignAreSmoothedOnceOnTheWorker) {
    auto mesh = SplitCube();
    Outline* first = Outlined(mesh, true);
    first->InitOutline();
    // The worker reads its own copies: the mesh may change on the main thread meanwhile.
    mesh->normals[0] = glm::vec3(0, 0, 1);
    ASSERT_TRUE(Outline::WaitForWorkers(10));
    EXPECT_TRUE(mesh->uv3.empty());  // written on the main thread only
    h.Step();
    ASSERT_EQ(mesh->uv3.size(), 24u);
    EXPECT_NEAR(glm::length(mesh->uv3[0] - glm::normalize(glm::vec3(-1, -1, -1))), 0, 1e-5f);

    mesh->uv3.assign(24, glm::vec3(9));
    Outline* second = Outlined(mesh, true);
    second->InitOutline();
    ASSERT_TRUE(Outline::WaitForWorkers(10));
    h.Step();
    EXPECT_EQ(mesh->uv3[0], glm::vec3(9));  // the second worker ended at once
}

TEST_F(OutlineFixture, AResultArrivingAfterItsMeshHasGoneIsDropped) {
    auto mesh = SplitCube();
    Outline* o = Outlined(mesh, true);
    o->InitOutline();
    RendererOf(o)->mesh.reset();
    mesh.reset();
    engine::DestroyImmediate(o->sceneObject());
    ASSERT_TRUE(Outline::WaitForWorkers(10));
    h.Step();  // the posted result finds nothing to write to
    EXPECT_EQ(Outline::RunningWorkers(), 0);
}

TEST_F(OutlineFixture, AnOutlineAddedAtRunTimeSetsItselfUp) {
    auto* obj = engine::SceneObject::Create("unit");
    auto* r = obj->AddComponent<engine::MeshRenderer>();
    r->mesh = SplitCube();
    auto* o = obj->AddComponent<Outline>();
    EXPECT_EQ(r->mesh->uv3.size(), 24u);
    EXPECT_EQ(r->materials.size(), 2u);  // enabled at once: mask and fill
    EXPECT_EQ(o->outlineWidth, 2);
}

TEST_F(OutlineFixture, TheWorkerNeedsAMeshTarget) {
    Outline* o = Outlined(SplitCube(), true, false);
    o->InitOutline();
    EXPECT_EQ(Outline::RunningWorkers(), 0);
    EXPECT_TRUE(RendererOf(o)->mesh->uv3.empty());
    EXPECT_TRUE(o->needsUpdate);
}

}  // namespace
