/*
 * Turns a distance in centimetres into the event system's pixel threshold, dropping the fraction:
 * at 254 dpi the default 0.5 cm gives 0.5 * 254 / 2.54 = 50 pixels.
 */
#include "framework/ui/PhysicalDragThreshold.h"

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(PhysicalDragThreshold) {
    type.Method("SetDragThreshold", &PhysicalDragThreshold::SetDragThreshold);
}

void PhysicalDragThreshold::Start() {
    if (!eventSystem) eventSystem = GetComponent<engine::EventSystem>();
    SetDragThreshold();
}

void PhysicalDragThreshold::SetDragThreshold() {
    if (eventSystem)
        eventSystem->pixelDragThreshold = int(dragThresholdCM * engine::Application::dpi() / inchToCm);
}

}  // namespace QXPackage
