// The move, conquest and target markers of the selected unit, and the cells'
// movable flags they set (a tap on a flagged cell orders the move or attack).
// Marker objects stay in their lists for the whole game and are reused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/QXAction.h"
#include "framework/Singleton.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridMover;

class WayPoolManager : public Singleton<WayPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.WayPoolManager";

    engine::Ref<engine::Transform> _parent;
    std::string _footfall;  // template paths
    std::vector<engine::Ref<engine::SceneObject>> _footfallList;
    std::string _footfallConquest;
    std::vector<engine::Ref<engine::SceneObject>> _conquestList;
    bool _isShowFootfall = false;
    std::vector<Point> _footGridList;
    QXAction<bool> onFootfallChange;
    std::string _targetArea;
    std::vector<engine::Ref<engine::SceneObject>> _targetAreaList;

    bool IsShowFootfall() const { return _isShowFootfall; }
    void ShowFootfall(Point center, int32_t range, int32_t atkRange);
    void ShowFootfall(const std::vector<Point>& list);
    void ShowFootfall(GridMover* mover);
    void ShowTargetAll(Point center, int32_t range);
    void RemoveAll();
    void InitPool();

    template <class V>
    void Fields(V& v) {
        v("_parent", _parent);
        v("_footfall", _footfall);
        v("_footfallConquest", _footfallConquest);
        v("_targetArea", _targetArea);
    }

private:
    engine::Transform* Parent();
    void ShowMarker(std::vector<engine::Ref<engine::SceneObject>>& list, const std::string& templatePath,
                    Point cell);
    void ShowTarget(Point cell);
    std::vector<Point> _targetGridList;
};

}  // namespace QXPackage::Vorlane
