// The store of the day pass: the moment of the last check that found a new day,
// as a local-time OLE Automation date (days since 30 December 1899).
#pragma once

#include "framework/ObservableDouble.h"

namespace QXPackage {

class IDayPass {
public:
    virtual ~IDayPass() = default;
    virtual ObservableDouble& RecentDate() = 0;
};

}  // namespace QXPackage
