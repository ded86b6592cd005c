// Draws the world as one camera sees it: every active mesh, sprite, line and
// particle renderer on the camera's layers, shaded on the CPU, projected,
// clipped at the near plane, back faces culled, and drawn as depth-sorted
// triangles in painter's order (materials of a render queue below 2000 first
// as background, then opaque, then transparent by sorting order). The
// camera's viewport is cleared as its clear mode says.
#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

class MeshRenderer;
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;

class SceneRenderer {
public:
    // Everything that can be drawn, gathered once per frame in hierarchy order.
    struct Drawables {
        std::vector<MeshRenderer*> meshes;
        std::vector<SpriteRenderer*> sprites;
        std::vector<LineRenderer*> lines;
        std::vector<ParticleSystem*> particles;
        static Drawables Collect();
    };

    // Draws into the device's current target of the given pixel size; returns the triangles drawn.
    static size_t RenderCamera(DrawList& out, const Camera& camera, int targetWidth, int targetHeight,
                               const Drawables& drawables);
};

}  // namespace engine
