// A world for the state-machine bridge and action tests: the framework world,
// framework settings of the test's choosing, machines built from graph text,
// templates written to the test's resource folder, and the bridge's statics and
// listeners reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "framework/FsmEntity.h"
#include "framework/PrefQXPackage.h"

namespace fwtest {

struct PrefQXPackageAccess : QXPackage::PrefQXPackage {
    static void Use(std::shared_ptr<QXPackage::PrefQXPackage> p) { SetInstance(std::move(p)); }
};

class FsmWorld : public ::testing::Test {
protected:
    using FsmEntity = QXPackage::FsmEntity;

    void SetUp() override {
        _savedPref = QXPackage::PrefQXPackage::Instance();
        FsmEntity::_OnStateChange += {this, [this](engine::Fsm* fsm, std::string name) {
                                          reports.push_back({fsm, std::move(name)});
                                      }};
    }
    void TearDown() override {
        FsmEntity::_OnStateChange.RemoveAllListener();
        // Leaves the bridge inactive for the next test.
        PrefQXPackageAccess::Use(nullptr);
        FsmEntity::OnLoad();
        PrefQXPackageAccess::Use(_savedPref);
    }

    // Framework settings with these start names, registered for the test.
    void Settings(const std::string& startFsm, const std::string& startParallel = "",
                  const std::string& startScene = "") {
        auto p = std::make_shared<QXPackage::PrefQXPackage>();
        p->startFsmName = startFsm;
        p->startParallelFsmName = startParallel;
        p->startSceneName = startScene;
        PrefQXPackageAccess::Use(p);
    }

    // A template "Fsm/<name>" holding an entry of that layer and a machine with these states.
    void Entry(const std::string& name, int layer, const std::string& states, bool reports = false,
               const std::string& variables = "[]") {
        world.WriteResource("Fsm/" + name + ".json",
                            R"({"type": "engine.Template", "root": {"name": ")" + name + R"(", "components": [
            {"type": "engine.Fsm", "fields": {"graph": {"fields": {"variables": )" +
                                variables + R"(, "states": )" + states + R"(}}}},
            {"type": "QXPackage.FsmEntity", "fields": {"layerNum": )" +
                                std::to_string(layer) + R"(, "fsm": "", "_occurStateChangeEvent": )" +
                                (reports ? "true" : "false") + "}}]}}");
    }

    // A machine on a new object running a graph with these fields.
    engine::Fsm* Machine(const std::string& fields) {
        std::string path = "Fsm/Graph" + std::to_string(_graphs++);
        world.WriteResource(path + ".json", R"({"type": "engine.FsmGraph", "fields": )" + fields + "}");
        auto graph = engine::Resources::Load<engine::FsmGraph>(path);
        EXPECT_TRUE(graph) << fields;
        auto* fsm = engine::SceneObject::Create("Machine")->AddComponent<engine::Fsm>();
        fsm->SetGraph(graph);
        return fsm;
    }

    // Names of the entries of a stack, bottom first.
    static std::vector<std::string> Names(const FsmEntity::Stack& stack) {
        std::vector<std::string> out;
        for (auto& e : stack) out.push_back(e ? e->sceneObject()->name() : "(gone)");
        return out;
    }
    static engine::Fsm* Machine(const FsmEntity::Stack& stack, size_t i) { return stack.at(i)->fsm.get(); }

    struct Report {
        engine::Fsm* fsm;
        std::string name;
    };
    FrameworkWorld world;
    engine::testing::Harness& h = world.h;
    std::vector<Report> reports;

private:
    std::shared_ptr<QXPackage::PrefQXPackage> _savedPref;
    int _graphs = 0;
};

}  // namespace fwtest
