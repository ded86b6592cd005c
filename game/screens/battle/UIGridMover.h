// A cell of the star-link ship list: the ship's icon and name, a mark while it
// has not moved this turn and one while it is chosen. Its button toggles the
// choice; its focus button shows the ship on the map.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IScrollCell.h"

namespace QXPackage {
class IScrollDataSource;
}

namespace QXPackage::Vorlane {

class GridMover;

class UIGridMover : public engine::Behaviour, public IScrollCell {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIGridMover";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<GridMover> _data;
    IScrollDataSource* _dataSource = nullptr;
    int _index = 0;
    engine::Ref<engine::SceneObject> _oActive;
    engine::Ref<engine::SceneObject> _oSelect;

    void Init(GridMover* data, int index, IScrollDataSource* dataSource);
    void OnButtonSelect();
    void OnButtonFocus();

    static bool IsChosen(const GridMover* unit);

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_tName", _tName);
        v("_oActive", _oActive);
        v("_oSelect", _oSelect);
    }
};

}  // namespace QXPackage::Vorlane
