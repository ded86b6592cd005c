/*
 * Turns a button press into a probe render: OnGUI only raises a flag and hides the button, the
 * next Update starts the render and keeps its ID, and later polling of that ID brings the button
 * back.
 */
#include "samples/behaviours/RefleshProbe.h"

#include "engine/core/Application.h"
#include "engine/imgui/GUI.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(RefleshProbe) {}

void RefleshProbe::Update() {
    if (!probeComponent) return;
    if (isReflesh) {
        renderID = probeComponent->RenderProbe();
        isReflesh = false;
    }
    if (probeComponent->IsFinishedRendering(renderID)) isButtonActive = true;
}

void RefleshProbe::OnGUI() {
    float w = float(engine::Application::screenWidth()), h = float(engine::Application::screenHeight());
    engine::GUI::Box(engine::Rect{w - 110, h - 65, 100, 50}, "ReflectionProbe");
    if (isButtonActive && engine::GUI::Button(engine::Rect{w - 100, h - 40, 80, 20}, "Reflesh")) {
        isReflesh = true;
        isButtonActive = false;
    }
}
