/*
 * Runs the wait as a routine that Next restarts and Close cancels.
 */
#include "framework/ui/TuaDelay.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TuaDelay) {}

void TuaDelay::Next(EndCallback endCallback) {
    _endCallback = std::move(endCallback);
    StopRoutine(_routine);
    _routine = StartRoutine(WaitForTime());
}

void TuaDelay::Close() {
    StopRoutine(_routine);
    _endCallback = nullptr;
}

engine::Routine TuaDelay::WaitForTime() {
    co_await engine::WaitSeconds(waitTime);
    // Moved out and cleared before the call, so a callback that runs Next again can store a new
    // one.
    EndCallback callback = std::move(_endCallback);
    _endCallback = nullptr;
    Report(callback);
}

}  // namespace QXPackage
