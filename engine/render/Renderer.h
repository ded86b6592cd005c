// The render module's frame: in the render phase it draws every active camera
// (those with a target texture first, then the screen's, each group by depth)
// and then the canvases (the UI module's pass), and presents the picture.
// Nothing is drawn until a device is attached; the attached device is the
// screen, so its size becomes the application's screen size.
#pragma once

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;

class Renderer {
public:
    static void SetDevice(RenderDevice* device);
    static RenderDevice* device();

    // The whole frame: cameras, overlays, present. Runs from the render phase.
    static void RenderFrame();
    // Draws one camera at once into its target (or the screen), outside the frame's order.
    static void Render(Camera& camera);
    // Passes drawn over the cameras in order (the UI canvases); returns an id.
    static int AddOverlay(int order, std::function<void(DrawList&)> pass);
    static void RemoveOverlay(int id);

    static size_t trianglesLastFrame();
};

}  // namespace engine
