// A button that clicks on release only when the pointer stayed close to where
// it was pressed (squared pixel distance below the framework's click range),
// so that a drag across it does not press it.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace QXPackage {

class DisableDragButtonClick : public engine::Behaviour,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.DisableDragButtonClick";

    engine::Ref<engine::Button> button;
    glm::vec2 enterPos{0};

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    template <class V>
    void Fields(V& v) {
        v("button", button);
    }
};

}  // namespace QXPackage
