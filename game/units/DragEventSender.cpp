/*
 * Forwards begin, drag and end events to the receiver found on _eventReciever's object, looking it
 * up anew for each event and dropping the event if there is none.
 */
#include "game/units/DragEventSender.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void DragEventSender::OnEnable() {
    _reciever = Reciever();
}

// Looked up on every call, so that a receiver destroyed meanwhile is never called.
IDragEventReciever* DragEventSender::Reciever() const {
    if (!_eventReciever) return nullptr;
    // The receiver is an interface, so the components are tried by cast. The first match wins, and
    // one awaiting destruction is passed over.
    for (auto& c : _eventReciever->components())
        if (!c->isDestroyPending())
            if (auto* r = dynamic_cast<IDragEventReciever*>(c.get())) return r;
    return nullptr;
}

void DragEventSender::OnBeginDrag(engine::PointerEventData& data) {
    if (auto* r = Reciever()) r->BeginDragEvent(_id, data);
}

void DragEventSender::OnDrag(engine::PointerEventData& data) {
    if (auto* r = Reciever()) r->DragEvent(_id, data);
}

void DragEventSender::OnEndDrag(engine::PointerEventData& data) {
    if (auto* r = Reciever()) r->EndDragEvent(_id, data);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::DragEventSender) {}
