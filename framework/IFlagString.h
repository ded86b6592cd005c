// The store of the text flags, handing out its array so that it can be replaced.
#pragma once

#include <vector>

#include "framework/FlagStringEntity.h"

namespace QXPackage {

class IFlagString {
public:
    virtual ~IFlagString() = default;
    virtual std::vector<FlagStringEntity>& FlagArray() = 0;
};

}  // namespace QXPackage
