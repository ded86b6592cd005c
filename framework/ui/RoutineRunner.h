// Runs routines for code that has no component of its own to run them on: a
// scene object made on first use and kept across scene loads. `routineList`
// names the routines started ("routine #<id>"); a routine that ends by itself
// keeps its entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace QXPackage {

class RoutineRunner : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.RoutineRunner";

    std::vector<std::string> routineList;

    static RoutineRunner* Instance();
    static engine::RoutineHandle StartExtraRoutine(engine::Routine routine);
    static void StopExtraRoutine(const engine::RoutineHandle& handle);
    static std::string NameOf(const engine::RoutineHandle& handle);

    template <class V>
    void Fields(V&) {}

private:
    static inline engine::Ref<RoutineRunner> _instance;
};

}  // namespace QXPackage
