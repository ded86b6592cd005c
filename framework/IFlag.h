// The store of the named flags: the saved progress hands out its flag array so
// that the flag service can replace it.
#pragma once

#include <vector>

#include "framework/FlagEntity.h"

namespace QXPackage {

class IFlag {
public:
    virtual ~IFlag() = default;
    virtual std::vector<FlagEntity>& FlagArray() = 0;
};

}  // namespace QXPackage
