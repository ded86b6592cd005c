// Opening a menu: a copy made from the game's own templates of the resource
// folder "Menu" (target: under 2 ms), and a menu already in the pool (target:
// under 20 µs). The templates are loaded once, as the first open of a run does.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/UpdatableManager.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuPanel.h"
#include "framework/ui/ModalNormal.h"

namespace {

using QXPackage::MenuManager;

MenuManager* MakeManager() {
    auto* root = engine::SceneObject::Create("MenuUI");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::RectTransform>();
    auto* panelObject = engine::SceneObject::Create("PanelMain", root->transform());
    panelObject->AddComponent<engine::RectTransform>();
    auto* panel = panelObject->AddComponent<QXPackage::MenuPanel>();
    panel->usedCanvas = panelObject->AddComponent<engine::Canvas>();
    auto* o = engine::SceneObject::Create("[MenuManager]", root->transform());
    o->SetActive(false);
    auto* menus = o->AddComponent<MenuManager>();
    menus->mainMenuPanel = panel;
    o->SetActive(true);
    return menus;
}

void BM_OpenMenuFromTheResourceFolder(benchmark::State& state) {
    engine::testing::Harness h;
    QXPackage::UpdatableManager::isQuit = false;
    size_t templates = MenuManager::MenuTemplates("").size();
    for (auto _ : state) {
        state.PauseTiming();
        MenuManager* menus = MakeManager();
        state.ResumeTiming();
        benchmark::DoNotOptimize(menus->OpenMenu<QXPackage::ModalNormal>("modalNormal"));
        state.PauseTiming();
        engine::DestroyImmediate(menus->transform()->parent()->sceneObject());
        state.ResumeTiming();
    }
    state.counters["templates"] = double(templates);
}
BENCHMARK(BM_OpenMenuFromTheResourceFolder)->Unit(benchmark::kMicrosecond);

void BM_OpenMenuFromThePool(benchmark::State& state) {
    engine::testing::Harness h;
    QXPackage::UpdatableManager::isQuit = false;
    MenuManager* menus = MakeManager();
    auto* menu = menus->OpenMenu<QXPackage::ModalNormal>("modalNormal");
    menu->Disable();
    menus->_menuActived.clear();
    for (auto _ : state) {
        benchmark::DoNotOptimize(menus->OpenMenu<QXPackage::ModalNormal>("modalNormal"));
        // Back to Dead without a transition, so that the next open is accepted.
        menu->Disable();
        menus->_menuActived.clear();
    }
}
BENCHMARK(BM_OpenMenuFromThePool)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
