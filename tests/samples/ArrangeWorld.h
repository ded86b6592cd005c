// A small world for the arranging and finder tests: a headless harness and
// scene objects with box meshes of a given size, so that their bounding boxes
// are known; the arranging settings are reset around each test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"
#include "samples/layvex/PrefLayvex.h"

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm

namespace arrange_test {

inline std::shared_ptr<engine::Mesh> BoxMesh(glm::vec3 size, glm::vec3 centre = glm::vec3(0)) {
    auto mesh = std::make_shared<engine::Mesh>();
    glm::vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back(centre +
                                 glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    mesh->triangles = {0, 1, 2};
    return mesh;
}

class ArrangeWorld : public ::testing::Test {
protected:
    ArrangeWorld() {
        Quenby::Layvex::PrefLayvex::_Instance = std::make_shared<Quenby::Layvex::PrefLayvex>();
        Quenby::Layvex::PrefLayvex::_Instance->ResetPref();
    }
    ~ArrangeWorld() override { Quenby::Layvex::PrefLayvex::_Instance.reset(); }

    Quenby::Layvex::PrefLayvex& pref() { return *Quenby::Layvex::PrefLayvex::_Instance; }

    // An object without a renderer.
    engine::SceneObject* Empty(const std::string& name, glm::vec3 at = glm::vec3(0),
                               engine::SceneObject* parent = nullptr) {
        auto* o = engine::SceneObject::Create(name, parent ? parent->transform() : nullptr);
        o->transform()->setPosition(at);
        return o;
    }
    // An object with a box mesh of that size centred on its pivot (or offset by centre).
    engine::SceneObject* Box(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1),
                             engine::SceneObject* parent = nullptr, glm::vec3 centre = glm::vec3(0)) {
        auto* o = Empty(name, at, parent);
        o->AddComponent<engine::MeshRenderer>()->mesh = BoxMesh(size, centre);
        return o;
    }
    static glm::vec3 Pos(const engine::SceneObject* o) { return o->transform()->position(); }

    engine::testing::Harness h;
};

MATCHER_P2(Near3, expected, tolerance, "") {
    return glm::all(glm::lessThanEqual(glm::abs(arg - expected), glm::vec3(tolerance)));
}

}  // namespace arrange_test
