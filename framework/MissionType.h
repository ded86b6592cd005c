// The kinds of mission: daily and weekly ones, once-only ones, looping ones that
// can be completed again and again, and the guide missions of a series.
#pragma once

#include "engine/reflect/TypeName.h"

namespace QXPackage {

enum class MissionType : int { None = -1, Daily = 0, Weekly = 1, Once = 2, Loop = 3, Serial = 4 };

}  // namespace QXPackage

ENGINE_ENUM_NAME(QXPackage::MissionType, "QXPackage.MissionType");
