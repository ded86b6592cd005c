// One cell of the part catalogue or of the placed-parts strip: the part's icon.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "framework/ui/IScrollCell.h"
#include "framework/ui/IScrollDataSource.h"

namespace QXPackage::Vorlane {

class ShipCustomParts;

// Init must run before the cell is of use: it supplies the part, index and source, while the icon
// alone comes through Fields.
class UICustomPartsSlot : public engine::Behaviour, public IScrollCell {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UICustomPartsSlot";

    engine::Ref<engine::Image> _icon;
    std::shared_ptr<ShipCustomParts> _parts;
    // A plain pointer that the cell does not own; the source has to outlive it or be replaced by
    // another Init.
    IScrollDataSource* _source = nullptr;
    int _index = 0;

    void Init(std::shared_ptr<ShipCustomParts> parts, int index, IScrollDataSource* source);
    void UpdateUI();
    void OnButtonSelect();

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
    }
};

}  // namespace QXPackage::Vorlane
