// Marks the component on a list cell's root object that a recycling list hands
// to its data source when the cell is placed or recycled.
#pragma once

namespace QXPackage {

class IScrollCell {
public:
    virtual ~IScrollCell() = default;
};

}  // namespace QXPackage
