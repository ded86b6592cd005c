// One line on the map from a chosen ship's cell to the star link, coloured by
// whether the link still has room for every chosen ship.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class StarLinkLine : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.StarLinkLine";

    engine::Ref<engine::SceneObject> _sprStarLink;
    engine::Ref<engine::SceneObject> _linkLine;
    float _lengthFactor = 1;
    // [0] normal, [1] more ships than the link's free cells.
    std::vector<engine::Color> _colors;
    Point _fromPos;
    Point _toPos;

    void Init(Point fromPos, Point toPos);
    void InitComp();
    void SetState(int state);

    // The line's turn about the vertical axis, in degrees, for a run (dx, dz).
    static float LineAngle(float dx, float dz);

    template <class V>
    void Fields(V& v) {
        v("_sprStarLink", _sprStarLink);
        v("_linkLine", _linkLine);
        v("_lengthFactor", _lengthFactor);
        v("_colors", _colors);
    }
};

}  // namespace QXPackage::Vorlane
