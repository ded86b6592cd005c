/*
 * Stores the current game time in a static of the tutorial manager, overwriting the earlier stamp,
 * and reports done.
 */
#include "framework/ui/TuaTimeStamp.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(TuaTimeStamp) {}

void TuaTimeStamp::Next(EndCallback endCallback) {
    TutorialManager::_TimeStamp = engine::Time::time();
    Report(endCallback);
}

}  // namespace QXPackage
