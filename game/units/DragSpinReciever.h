// What a menu with a spinning showcase does with the drags over it: each
// movement sets the showcase's spin velocity to the drag's delta with its axes
// swapped (a sideways drag turns the model about its y axis); the start and the
// end of a drag do nothing. The menu tells which spin its drags turn.
#pragma once

#include <string>

#include "engine/ui/PointerEventData.h"
#include "game/units/DragSpin.h"
#include "game/units/IDragEventReciever.h"

namespace QXPackage::Vorlane {

class DragSpinReciever : public IDragEventReciever {
public:
    void BeginDragEvent(const std::string&, engine::PointerEventData&) override {}
    void DragEvent(const std::string&, engine::PointerEventData& data) override {
        if (DragSpin* spin = DraggedSpin()) spin->SetVelocity({data.delta.y, data.delta.x});
    }
    void EndDragEvent(const std::string&, engine::PointerEventData&) override {}

protected:
    // The spin the drags turn; null when there is none.
    virtual DragSpin* DraggedSpin() = 0;
};

}  // namespace QXPackage::Vorlane
