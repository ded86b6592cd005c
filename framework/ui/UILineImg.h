// A polyline drawn as stretched UI images, one piece per pair of consecutive
// points; points can be fractions of the anchor's size. Pieces of zero length
// are left out (they have no direction to draw).
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage {

class UILineImg : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.UILineImg";

    std::shared_ptr<engine::Sprite> circleSpr;
    float lineWidth = 4;
    engine::Color color = engine::Color::White();
    engine::Ref<engine::RectTransform> anchor;
    std::vector<glm::vec2> points;
    bool posMode = false;

    void UpdateUI();
    glm::vec2 GetPos(int index) const;
    static float GetAngle(glm::vec3 from, glm::vec3 to);

    template <class V>
    void Fields(V& v) {
        v("circleSpr", circleSpr);
        v("lineWidth", lineWidth);
        v("color", color);
        v("anchor", anchor);
        v("points", points);
        v("posMode", posMode);
    }
};

}  // namespace QXPackage
