// The star-link ship choice. Declared with the tap hand-over of the map; the
// menu itself comes with the star-link menus.
#pragma once

#include <string_view>

#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class GridMover;

class MenuSelectShip : public Singleton<MenuSelectShip> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuSelectShip";

    // Adds or removes a unit tapped on the map from the warp choice.
    void SelectFieldShip(GridMover* mover) { (void)mover; }
};

}  // namespace QXPackage::Vorlane
