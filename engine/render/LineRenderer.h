// Draws a polyline as a ribbon that faces the camera, with a width and colour
// running from start to end (beams, links, paths). Points are in world space,
// or in the object's space when useWorldSpace is off.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace engine {

class LineRenderer : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.LineRenderer";
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    std::shared_ptr<Material> sharedMaterial;
    int sortingOrder = 0;

    int positionCount() const { return int(positions.size()); }
    void setPositionCount(int n) { positions.resize(size_t(n < 0 ? 0 : n)); }
    void SetPosition(int index, const glm::vec3& p) {
        if (index >= 0 && index < positionCount()) positions[size_t(index)] = p;
    }
    glm::vec3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? positions[size_t(index)] : glm::vec3(0);
    }
    void SetPositions(std::vector<glm::vec3> p) { positions = std::move(p); }
    // The material, copied on first use so that changes stay on this renderer.
    std::shared_ptr<Material> material();

    template <class V>
    void Fields(V& v) {
        v("positions", positions);
        v("useWorldSpace", useWorldSpace);
        v("loop", loop);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("startColor", startColor);
        v("endColor", endColor);
        v("material", sharedMaterial);
        v("sortingOrder", sortingOrder);
    }

private:
    bool _ownMaterial = false;
};

}  // namespace engine
