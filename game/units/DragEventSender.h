// Passes the drags over its UI element, with its configured id, to the
// receiver component on another object (the menu that owns a showcase).
// Without a receiver it does nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "game/units/IDragEventReciever.h"

namespace QXPackage::Vorlane {

class DragEventSender : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.DragEventSender";

    std::string _id;
    engine::Ref<engine::SceneObject> _eventReciever;
    IDragEventReciever* _reciever = nullptr;

    void OnEnable() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_eventReciever", _eventReciever);
    }

private:
    // The receiver, or null once its object has gone.
    IDragEventReciever* Reciever() const;
};

}  // namespace QXPackage::Vorlane
