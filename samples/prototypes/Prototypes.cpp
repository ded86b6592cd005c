// The prototypes' behaviour: the log tables, the lag simulator and the scene loaders.
#include <fmt/format.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "samples/prototypes/JumpTo0Scene.h"
#include "samples/prototypes/LagSimuator.h"
#include "samples/prototypes/NewBehaviourScript.h"
#include "samples/prototypes/TuaWaitForShipMove.h"
#include "samples/prototypes/UILoadScene.h"
#include "samples/prototypes/UIModeSelect.h"
#include "samples/prototypes/UserDataManager.h"
#include "samples/prototypes/cosTable.h"

ENGINE_REFLECT(cosTable) {
    type.Method("UdpateTable", &cosTable::UdpateTable);
    type.Method("DataPrint", &cosTable::DataPrint);
    type.Method("UvData", &cosTable::UvData);
}
ENGINE_REFLECT(QXPackage::Brakken::LagSimuator) {}
ENGINE_REFLECT(UserDataManager) {}
ENGINE_REFLECT(UILoadScene) {
    type.Method("ButtonAct_Start", &UILoadScene::ButtonAct_Start);
}
ENGINE_REFLECT(UIModeSelect) {
    type.Method("ButtonAct_Go", &UIModeSelect::ButtonAct_Go);
}
ENGINE_REFLECT(TuaWaitForShipMove) {}
ENGINE_REFLECT(NewBehaviourScript) {}
ENGINE_REFLECT(JumpTo0Scene) {}

namespace {

// Degrees to radians, as the standard cosine and sine expect.
constexpr float Deg = 0.017453292f;

// Loads a scene over the open ones after 0.1 s, reporting the progress each frame.
engine::Routine LoadScene(std::string name, engine::Ref<engine::Image> gauge, bool logPercent) {
    // The name and the gauge reference come in by value, so the routine has its own copies across
    // the waits.
    co_await engine::WaitSeconds(0.1f);
    auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single);
    // A load that cannot start ends the routine here, before the progress is read.
    if (!op) {
        engine::Log::Errorf("scene \"{}\" cannot be loaded", name);
        co_return;
    }
    while (!op->isDone()) {
        if (logPercent)
            engine::Log::Infof("\"{}\" complete: {} %", name, op->progress());
        else
            engine::Log::Infof("async.progress = {}", op->progress());
        // The bar covers half of the remaining gap each frame: with progress held at 0.8 it goes
        // 0.4, 0.6, 0.7. It trails the real progress and can still be short of it when the load
        // ends.
        if (gauge) gauge->fillAmount += (op->progress() - gauge->fillAmount) * 0.5f;
        co_await engine::NextFrame();
    }
}

}  // namespace

// Builds twelve lines of shader code that sample around a pixel in two rings. The inner six lie at
// radius 1 with full weight, the outer six at radius 2, turned by 30 degrees, with half weight, so
// the weights add up to 9.
std::string cosTable::TableText() {
    std::string out;
    // Angle 0 gives the offset (1, 0), angle 60 about (0.5, 0.866).
    for (int a = 0; a < 360; a += 60)
        out += fmt::format("col.rgb += tex2D(_MainTex, input.uv + float2(i * {}, i * {}) * res).rgb;\n",
                           std::cos(float(a) * Deg), std::sin(float(a) * Deg));
    for (int a = 30; a < 360; a += 60)
        out += fmt::format("col.rgb += tex2D(_MainTex, input.uv + float2(i * {}, i * {}) * res).rgb * 0.5;\n",
                           2 * std::cos(float(a) * Deg), 2 * std::sin(float(a) * Deg));
    return out;
}

// Lists the corners of a hexagon of radius 1 standing on a point, clockwise; the first is about
// (-0.866, -0.5), the last about (0, -1).
std::string cosTable::CornerText() {
    std::string out;
    // From the lower left corner round to the bottom one.
    for (int a : {210, 150, 90, 30, 330, 270}) {
        float r = float(a) * Deg;
        out += fmt::format("{} {}\n", std::cos(r), std::sin(r));
    }
    return out;
}

std::string cosTable::UvText() {
    // Same corner order as CornerText, so line n of one text belongs to line n of the other. The
    // hexagon is stretched to fill a square of side 0.2375.
    const float uv[6][2] = {{0, 0.059375f},       {0, 0.178125f},       {0.11875f, 0.2375f},
                            {0.2375f, 0.178125f}, {0.2375f, 0.059375f}, {0.11875f, 0}};
    std::string out;
    for (auto& p : uv) out += fmt::format("{} {}\n", p[0], p[1]);
    return out;
}

void cosTable::UdpateTable() {
    engine::Log::Info(TableText());
}

void cosTable::DataPrint() {
    engine::Log::Info(CornerText());
}

void cosTable::UvData() {
    engine::Log::Info(UvText());
}

namespace QXPackage::Brakken {

void LagSimuator::OnEnable() {
    // Once the clock has passed one interval, the next Update picks a new count at once; until
    // then the old count stays in use.
    _changeTime = 0;
}

void LagSimuator::Update() {
    float now = engine::Time::time();
    if (now >= _changeTime + _randChangeInterval) {
        _rand = _randRange.PickInt();
        // Counts from the current frame, so a long frame leads to one new pick and not to several
        // to catch up.
        _changeTime = now;
    }
    auto& rnd = engine::Random::Shared();
    // The draws come from the shared generator, so they also move on the sequence its other users
    // get. A count of 0 or less draws nothing.
    for (int i = 0; i < _rand; ++i) (void)rnd.Range(-1, 2);
}

}  // namespace QXPackage::Brakken

void UILoadScene::Start() {
    isStart = true;
    // Stores the moment at which the wait is over, not the length of the wait.
    startTime = engine::Time::time() + waitTime;
}

void UILoadScene::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
    if (isStart && engine::Time::time() > startTime) {
        // Cleared before the call, so the timer starts a single load. ButtonAct_Start can still be
        // called directly and then starts another.
        isStart = false;
        ButtonAct_Start();
    }
}

void UILoadScene::ButtonAct_Start() {
    // Counts the requests, including those whose scene turns out not to load.
    ++loadsStarted;
    StartRoutine(LoadScene(sceneName, gaugeImage, false));
}

void UIModeSelect::ButtonAct_Go() {
    engine::Log::Info("button click!!!");
    // The scene name is fixed; there is no gauge to fill, and the progress is logged together with
    // the scene name.
    StartRoutine(LoadScene("battle", nullptr, true));
}
