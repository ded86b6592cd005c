/*
 * Rebuilds the polyline from scratch: UpdateUI clears the anchor, then creates one sliced image
 * for each pair of neighbouring points that lie apart. A piece is placed at its first point and
 * turned towards the second. Changed points or settings show once UpdateUI runs again.
 */
#include "framework/ui/UILineImg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/TransformExtension.h"

namespace QXPackage {

ENGINE_REFLECT(UILineImg) {
    type.Method("UpdateUI", &UILineImg::UpdateUI);
}

glm::vec2 UILineImg::GetPos(int index) const {
    glm::vec2 p = points[size_t(index)];
    if (posMode && anchor) {
        glm::vec2 size = anchor->size();
        // A point (0.5, 1) on a 200 by 100 anchor becomes (100, 100).
        p *= size;
    }
    return p;
}

float UILineImg::GetAngle(glm::vec3 from, glm::vec3 to) {
    glm::vec3 d = to - from;
    float len = glm::length(d);
    if (len < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    float c = std::clamp(glm::dot(d, glm::vec3(1, 0, 0)) / len, -1.0f, 1.0f);
    float angle = std::acos(c) * 57.29578f;
    // acos cannot tell up from down, so the sign comes from y: straight down gives -90.
    return d.y > 0 ? angle : -angle;
}

void UILineImg::UpdateUI() {
    if (!anchor) return;
    TransformExtension::Clear(anchor->transform());
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        glm::vec2 a = GetPos(i), b = GetPos(i + 1);
        float length = glm::length(b - a);
        if (length <= 0) {
            engine::Log::Infof("UILineImg \"{}\": points {} and {} meet, no piece between them",
                               sceneObject()->name(), i, i + 1);
            continue;
        }
        auto* piece = engine::SceneObject::Create("line" + std::to_string(i));
        TransformExtension::SetParentAndPosRot(piece->transform(), anchor->transform(), glm::vec3(0),
                                               glm::vec3(0));
        auto* rt = piece->AddComponent<engine::RectTransform>();
        auto* img = piece->AddComponent<engine::Image>();
        img->sprite = circleSpr;
        img->type = engine::ImageType::Sliced;
        img->color = color;
        // One extra line width lets neighbouring pieces overlap at their shared point: 100 apart
        // at width 4 gives 104 by 4.
        rt->sizeDelta = {length + lineWidth, lineWidth};
        rt->pivot = {lineWidth / length * 0.5f, 0.5f};
        rt->anchoredPosition = a;
        piece->transform()->setLocalEulerAngles({0, 0, GetAngle(glm::vec3(a, 0), glm::vec3(b, 0))});
    }
}

}  // namespace QXPackage
