// What a menu that owns a showcase hears of the drags over it (from its
// DragEventSender): the start, each movement and the end, with the showcase's id.
#pragma once

#include <string>

#include "engine/ui/PointerEventData.h"

namespace QXPackage::Vorlane {

class IDragEventReciever {
public:
    virtual ~IDragEventReciever() = default;
    virtual void BeginDragEvent(const std::string& id, engine::PointerEventData& data) = 0;
    virtual void DragEvent(const std::string& id, engine::PointerEventData& data) = 0;
    virtual void EndDragEvent(const std::string& id, engine::PointerEventData& data) = 0;
};

}  // namespace QXPackage::Vorlane
