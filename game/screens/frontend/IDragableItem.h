// What a drag source offers the hangar's drag-and-drop layer: the payload it
// carries (empty when there is nothing to pick up: a module row for a list
// cell, the grid handle itself for a fitted module), its slot kind, and the
// scroll view it sits in (null when none), which keeps scrolling under the
// finger until the item is picked up.
#pragma once

#include <any>

namespace engine {
class ScrollRect;
}  // namespace engine

namespace QXPackage::Vorlane {

class IDragableItem {
public:
    virtual ~IDragableItem() = default;
    virtual std::any GetItemObject() = 0;
    virtual int GetSlotType() = 0;
    virtual engine::ScrollRect* GetScrollUI() = 0;
};

}  // namespace QXPackage::Vorlane
