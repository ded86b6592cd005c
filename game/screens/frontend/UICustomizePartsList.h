// The parts editor's strip of placed parts, in record order: picking one
// highlights it on the model and focuses the camera on it; select hands it to
// the transform editor ("SELECT"), remove takes it off the design.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IScrollDataSource.h"
#include "framework/ui/UIScrollListHorizontal.h"

namespace QXPackage::Vorlane {

class ShipCustomInfo;

class UICustomizePartsList : public engine::Behaviour, public IScrollDataSource {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UICustomizePartsList";

    UIScrollListHorizontal _scroll;
    std::shared_ptr<ShipCustomInfo> _shipCustomInfo;
    int _selectedIndex = 0;
    engine::Ref<engine::SceneObject> _oControlParts;
    engine::Ref<engine::RectTransform> _aSelect;

    void OnEnable() override;
    void Init(std::shared_ptr<ShipCustomInfo> info);
    void UpdateUI();
    void PartsSelected();
    void OnButtonSelect();
    void OnButtonRemoveParts();
    void OnButtonBack();

    int GetItemCount() override;
    void AddCell(IScrollCell* cell, int index) override;
    void RemoveCell(IScrollCell* cell) override { (void)cell; }
    glm::vec2 GetCellSize(int index) override {
        (void)index;
        return {192, 192};
    }
    bool IsFixedCellSize() override { return true; }
    void CellSelected(IScrollCell* cell) override;
    int GetSelectedCellIndex() override { return _selectedIndex; }
    engine::RectTransform* GetSelectMark() override { return _aSelect.get(); }

    template <class V>
    void Fields(V& v) {
        v("_scroll", _scroll);
        v("_oControlParts", _oControlParts);
        v("_aSelect", _aSelect);
    }

private:
    bool ValidIndex() const;
    // Highlights the selected part (and its mirror) and focuses the camera on it.
    void FocusSelected();
};

}  // namespace QXPackage::Vorlane
