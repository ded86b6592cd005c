// The move and target markers of the player's selected unit, and the cells'
// movable flags that they set. Kept to the flags the commands and units need
// until the markers are drawn.
#pragma once

#include <string_view>
#include <vector>

#include "framework/QXAction.h"
#include "framework/Singleton.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class WayPoolManager : public Singleton<WayPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.WayPoolManager";

    bool _isShowFootfall = false;
    std::vector<Point> _footGridList;
    QXAction<bool> onFootfallChange;

    bool IsShowFootfall() const { return _isShowFootfall; }
    void ShowFootfall(Point center, int32_t range, int32_t atkRange);
    void ShowTargetAll(Point center, int32_t range);
    void RemoveAll();
};

}  // namespace QXPackage::Vorlane
