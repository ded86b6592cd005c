// The broad phase must not change a single answer: a seeded scene of spheres,
// capsules and boxes (turned, scaled, nested, on several layers, some inactive
// or triggers, some on bodies) is asked the same rays, sweeps and overlaps with
// the grid and with every collider tested, while objects move, change parents,
// die and are born; the trigger calls of both ways must match call for call.
#include "engine/physics/ColliderGrid.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

std::vector<std::string>* g_calls = nullptr;

// Writes each trigger call it hears into the shared list.
class GridContactLog : public Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.GridContactLog";
    void OnTriggerEnter(Component* o) override { Note("enter", o); }
    void OnTriggerStay(Component* o) override { Note("stay", o); }
    void OnTriggerExit(Component* o) override { Note("exit", o); }
    void Note(const char* what, Component* o) {
        if (g_calls) g_calls->push_back(sceneObject()->name() + " " + what + " " + o->sceneObject()->name());
    }
};

// A seeded battle-like scene: objects over a field of about 80 x 80 units.
class Scene {
public:
    explicit Scene(unsigned seed) : _rng(seed) {
        for (int i = 0; i < 120; ++i) Spawn();
    }

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_rng); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
    glm::vec3 Point() { return {Uniform(-40, 40), Uniform(-6, 6), Uniform(-40, 40)}; }
    glm::vec3 Direction() {
        glm::vec3 d{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
        return glm::length(d) < 1e-3f ? glm::vec3(0, 0, 1) : d;
    }

    void Spawn() {
        std::string name = "o" + std::to_string(_next++);
        Transform* parent = nullptr;
        if (!_objects.empty() && Pick(4) == 0)
            parent = _objects[size_t(Pick(int(_objects.size())))]->transform();
        auto* o = SceneObject::Create(name, parent);
        o->transform()->setPosition(Point());
        o->transform()->setEulerAngles({Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)});
        o->transform()->setLocalScale(glm::vec3(Uniform(0.5f, 2), Uniform(0.5f, 2), Uniform(0.5f, 2)));
        o->setLayer(Pick(3));
        switch (Pick(3)) {
            case 0: {
                auto* s = o->AddComponent<SphereCollider>();
                s->radius = Uniform(0.2f, 3);
                s->center = {Uniform(-1, 1), 0, Uniform(-1, 1)};
                s->isTrigger = Pick(2) == 0;
                break;
            }
            case 1: {
                auto* c = o->AddComponent<CapsuleCollider>();
                c->radius = Uniform(0.2f, 2);
                c->height = Uniform(1, 8);
                c->direction = Pick(3);
                c->isTrigger = Pick(2) == 0;
                break;
            }
            default: {
                auto* b = o->AddComponent<BoxCollider>();
                b->size = {Uniform(0.3f, 6), Uniform(0.3f, 6), Uniform(0.3f, 6)};
                b->isTrigger = Pick(2) == 0;
                break;
            }
        }
        if (Pick(40) == 0) o->AddComponent<BoxCollider>()->size = {200, 1, 200};  // wider than the grid files
        if (Pick(3) == 0) o->AddComponent<Rigidbody>()->isKinematic = true;
        if (Pick(15) == 0) o->SetActive(false);
        o->AddComponent<GridContactLog>();
        _objects.push_back(o);
    }

    // Moves, turns, re-parents, destroys and creates some objects.
    void Stir() {
        for (int k = 0; k < 25; ++k) {
            auto* o = _objects[size_t(Pick(int(_objects.size())))];
            switch (Pick(6)) {
                case 0:
                case 1:
                    o->transform()->setPosition(o->transform()->position() + Direction() * Uniform(0, 6));
                    break;
                case 2:
                    o->transform()->Rotate({Uniform(-90, 90), Uniform(-90, 90), 0});
                    break;
                case 3: {
                    auto* p = _objects[size_t(Pick(int(_objects.size())))]->transform();
                    o->transform()->SetParent(Pick(3) == 0 ? nullptr : p, Pick(2) == 0);
                    break;
                }
                case 4:
                    o->transform()->setLocalScale(glm::vec3(Uniform(0.5f, 2)));
                    break;
                default:
                    o->SetActive(!o->activeSelf());
                    break;
            }
        }
        for (int k = 0; k < 4; ++k) {
            size_t at = size_t(Pick(int(_objects.size())));
            // Children go with their parent.
            auto* gone = _objects[at];
            std::erase_if(_objects,
                          [&](SceneObject* o) { return o->transform()->IsChildOf(gone->transform()); });
            DestroyImmediate(gone);
            Spawn();
        }
    }

private:
    std::mt19937 _rng;
    std::vector<SceneObject*> _objects;
    int _next = 0;
};

std::string Describe(const RaycastHit& h) {
    return h.collider->sceneObject()->name() + "@" + std::to_string(h.distance) + "(" +
           std::to_string(h.point.x) + "," + std::to_string(h.point.y) + "," + std::to_string(h.point.z) +
           ")";
}

// Every query of one round, written out, with the broad phase on or off.
std::vector<std::string> AskAll(unsigned seed, bool grid) {
    Physics::broadPhase = grid;
    std::mt19937 rng(seed);
    auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto point = [&] { return glm::vec3(u(-45, 45), u(-8, 8), u(-45, 45)); };
    auto dir = [&] {
        glm::vec3 d{u(-1, 1), u(-1, 1), u(-1, 1)};
        return glm::length(d) < 1e-3f ? glm::vec3(0, -1, 0) : d;
    };
    std::vector<std::string> out;
    const float lengths[] = {0.5f, 3, 12, 60, 1000};
    for (int q = 0; q < 150; ++q) {
        int mask = q % 5 == 0 ? Physics::AllLayers : (1 << (q % 3)) | (q % 7 == 0 ? 2 : 0);
        float len = lengths[q % 5];
        glm::vec3 from = point(), d = q % 11 == 0 ? glm::vec3(0, -1, 0) : dir();
        std::string line = "ray " + std::to_string(q) + ":";
        for (auto& h : Physics::RaycastAll(from, d, len, mask)) line += " " + Describe(h);
        RaycastHit one;
        if (Physics::Raycast(from, d, one, len, mask)) line += " first " + Describe(one);
        out.push_back(line);
        line = "overlap " + std::to_string(q) + ":";
        for (auto* c : Physics::OverlapSphere(from, u(0.1f, 12), mask))
            line += " " + c->sceneObject()->name();
        out.push_back(line);
        line = "sweep " + std::to_string(q) + ":";
        glm::vec3 half{u(0.05f, 2), u(0.05f, 16), u(0.05f, 2)};
        if (Physics::BoxCast(from, half, d, one, len, mask)) line += " " + Describe(one);
        out.push_back(line);
    }
    Physics::broadPhase = true;
    return out;
}

TEST(ColliderGrid, QueriesAnswerAsTestingEveryColliderWhileTheSceneChanges) {
    testing::Harness h;
    Physics::autoSimulation = false;
    Scene scene(7);
    for (int round = 0; round < 6; ++round) {
        auto brute = AskAll(100 + round, false);
        auto grid = AskAll(100 + round, true);
        ASSERT_EQ(brute.size(), grid.size());
        for (size_t i = 0; i < brute.size(); ++i) ASSERT_EQ(brute[i], grid[i]) << "round " << round;
        scene.Stir();
    }
}

// The scene is built twice from one seed, once stepped with the grid and once
// without: both must hear the same enter, stay and exit calls in the same order.
std::vector<std::string> StepScene(bool grid) {
    testing::Harness h;
    Physics::autoSimulation = false;
    Physics::broadPhase = grid;
    std::vector<std::string> calls;
    g_calls = &calls;
    Scene scene(11);
    for (int step = 0; step < 12; ++step) {
        Physics::Simulate(0.02f);
        calls.push_back("-- step " + std::to_string(step));
        scene.Stir();
    }
    g_calls = nullptr;
    Physics::broadPhase = true;
    return calls;
}

TEST(ColliderGrid, TriggerContactsMatchTestingEveryPair) {
    auto brute = StepScene(false);
    auto grid = StepScene(true);
    ASSERT_EQ(brute.size(), grid.size());
    size_t contacts = 0;
    for (size_t i = 0; i < brute.size(); ++i) {
        ASSERT_EQ(brute[i], grid[i]);
        contacts += brute[i].rfind("--", 0) != 0;
    }
    EXPECT_GT(contacts, 50u);  // the scene is busy enough to show a fault
}

TEST(ColliderGrid, ACollidersOrderIsWhenItWasMadeAndCopiesComeAfter) {
    testing::Harness h;
    auto* a = SceneObject::Create("a")->AddComponent<SphereCollider>();
    auto* b = SceneObject::Create("b")->AddComponent<SphereCollider>();
    auto* copy = Instantiate(a);
    EXPECT_LT(a->order(), b->order());
    EXPECT_LT(b->order(), copy->order());
    // Equal distances come in that order: all three sit on the ray's start.
    auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 5);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, a);
    EXPECT_EQ(hits[1].collider, b);
    EXPECT_EQ(hits[2].collider, copy);
}

TEST(ColliderGrid, AColliderMovedWithItsParentIsFoundWhereItIsNow) {
    testing::Harness h;
    auto* ship = SceneObject::Create("ship");
    auto* hull = SceneObject::Create("hull", ship->transform())->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit, 10));
    ship->transform()->setPosition({100, 0, 100});  // far past the columns it was filed in
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit, 10));
    ASSERT_TRUE(Physics::Raycast({100, 0, 95}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.collider, hull);
    DestroyImmediate(ship);
    EXPECT_FALSE(Physics::Raycast({100, 0, 95}, {0, 0, 1}, hit, 10));
}

}  // namespace
}  // namespace engine
