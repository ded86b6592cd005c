// A language switch over 2,000 localised labels under a menu panel: the table
// column changes and every label gets its text again (target: under 5 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/Localize.h"
#include "framework/ui/IMenuService.h"

namespace {

// Times Localization::setLanguage alone, over labels that all hang below one panel. The benchmark
// loads a generated table, makes its OnePanel the current menu service, which hands out that panel
// as the sole menu panel, and builds the labels under it. The panel and the service must be in
// place before the first switch.
class OnePanel : public QXPackage::IMenuService {
public:
    engine::SceneObject* panel = nullptr;
    std::vector<engine::SceneObject*> MenuPanelObjects() override { return {panel}; }
    void OpenCreditShopModal(QXPackage::CostType, std::function<void()>, std::function<void()>) override {}
};

}  // namespace

static void BM_LanguageSwitchOverTwoThousandLabels(benchmark::State& state) {
    engine::testing::Harness h;
    using QXPackage::Localization;
    // 200 keys, eight languages, as the game's table is shaped.
    std::string csv = "KEY,english,korean,japanese,german,poland,spanish,chSimple,chTraditional\n";
    for (int k = 0; k < 200; ++k) {
        std::string key = "key" + std::to_string(k);
        csv += key + ",Text " + key + ",텍스트 " + key + ",テキスト,Text,Tekst,Texto,文本,文本\n";
    }
    Localization::ResetState();
    Localization::LoadCSV(csv);
    Localization::SelectLanguage("english");
    OnePanel menus;
    menus.panel = engine::SceneObject::Create("Panel");
    QXPackage::IMenuService::SetCurrent(&menus);
    for (int i = 0; i < 40; ++i) {
        auto* screen = engine::SceneObject::Create("Screen", menus.panel->transform());
        for (int j = 0; j < 50; ++j) {
            auto* o = engine::SceneObject::Create("Label", screen->transform());
            o->AddComponent<engine::Text>();
            // 40 screens of 50 labels share 200 keys, so each key serves ten labels: screen 4
            // starts again at (4 * 50 + 0) % 200 = key0.
            o->AddComponent<QXPackage::Localize>()->key = "key" + std::to_string((i * 50 + j) % 200);
        }
    }
    h.Step();
    bool korean = false;
    for (auto _ : state) {
        // Flips first, so the opening switch goes from the selected English to Korean and no pass
        // asks for the language already shown.
        korean = !korean;
        Localization::setLanguage(korean ? "korean" : "english");
    }
    state.counters["labels"] = 2000;
    // menus is a local, so the service pointer must be cleared before it goes out of scope.
    QXPackage::IMenuService::SetCurrent(nullptr);
    Localization::ResetState();
}
BENCHMARK(BM_LanguageSwitchOverTwoThousandLabels)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
