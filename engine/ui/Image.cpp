/*
 * Takes an image's size from its sprite's pixel rectangle and can resize the RectTransform to it;
 * without a sprite the rectangle stays as it is.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

glm::vec2 Image::NativeSize() const {
    if (!sprite) return glm::vec2(0);
    glm::vec4 r = sprite->PixelRect();
    return {r.z, r.w};
}

void Image::SetNativeSize() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !sprite) return;
    glm::vec2 s = NativeSize();
    rt->SetSizeWithCurrentAnchors(0, s.x);
    rt->SetSizeWithCurrentAnchors(1, s.y);
}

}  // namespace engine
