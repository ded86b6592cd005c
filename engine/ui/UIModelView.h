// A 3D view inside the UI: the meshes under `target` (its own object when
// unset) are drawn by `camera` into this object's rectangle, at the view's
// place in the canvas order, so that the UI drawn after it stays on top. The
// camera is a switched-off one (usually a child) that only this view uses; its
// transform and lens frame the model, its viewport follows the rectangle.
// Meshes under a view are not drawn by the scene's cameras.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

class DrawList;
class MeshRenderer;
struct Rect;

class UIModelView : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.UIModelView";

    Ref<Camera> camera;
    Ref<Transform> target;

    void OnEnable() override;
    void OnDisable() override;

    // Draws the view into its screen rectangle (pixels, origin at the bottom left).
    void Draw(DrawList& out, const Rect& rect) const;
    // Whether a renderer stands under an enabled view (and is drawn only by it).
    static bool InAnyView(const Component* renderer);

    template <class V>
    void Fields(V& v) {
        v("camera", camera);
        v("target", target);
    }

private:
    Transform* Root() const;
};

}  // namespace engine
