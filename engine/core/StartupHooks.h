// Functions the runtime calls once at start: before the first scene loads and
// right after it has loaded. No order is promised among hooks of one moment.
//   ENGINE_STARTUP_HOOK(BeforeSceneLoad, LoadPrefs) { ... }
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class StartupMoment { BeforeSceneLoad, AfterSceneLoad };

class StartupHooks {
public:
    static bool Register(StartupMoment moment, std::string name, std::function<void()> fn);
    static void Run(StartupMoment moment);
    // Loads the first scene between the two moments.
    static void Boot(const std::string& firstScene);
};

}  // namespace engine

#define ENGINE_STARTUP_HOOK(Moment, Name)                                                                 \
    static void engine_startup_##Name();                                                                  \
    [[maybe_unused]] static const bool engine_startup_reg_##Name =                                        \
        ::engine::StartupHooks::Register(::engine::StartupMoment::Moment, #Name, &engine_startup_##Name); \
    static void engine_startup_##Name()
