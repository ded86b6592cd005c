// The part catalogue of the parts editor: the parts of one category (Body,
// Head, ...) as icon cells; the chosen cell of each category is remembered for
// the life of the process. Choosing hands the part's id to the callback; the
// back key hands it nothing (an empty id).
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/IScrollDataSource.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabGroupValue.h"
#include "framework/ui/UIScrollListVertical.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class ShipCustomParts;

class ModalCustomizePartsList : public MenuWithTween<ModalCustomizePartsList>,
                                public IScrollDataSource,
                                public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalCustomizePartsList";

    static inline int _CategoryIndex = 0;
    static inline std::map<ShipCustomPartType, int> _Pages;

    UIScrollListVertical _scroll;
    TabGroupValue _categoryState;
    engine::Ref<engine::RectTransform> _aSelect;
    std::vector<std::shared_ptr<ShipCustomParts>> _list;
    std::function<void(const std::string&)> _callback;

    void OnCreate() override;
    void OnEnable() override;

    void Init(std::function<void(const std::string&)> callback) { _callback = std::move(callback); }
    void UpdateUI();
    static std::vector<std::shared_ptr<ShipCustomParts>> GetCategoryPartsList(int index);
    void OnButtonTabSelect(int index);
    void OnButtonSelect();
    void OnBackEvent() override;

    int GetItemCount() override { return int(_list.size()); }
    void AddCell(IScrollCell* cell, int index) override;
    void RemoveCell(IScrollCell* cell) override { (void)cell; }
    glm::vec2 GetCellSize(int index) override {
        (void)index;
        return {192, 192};
    }
    bool IsFixedCellSize() override { return true; }
    void CellSelected(IScrollCell* cell) override;
    int GetSelectedCellIndex() override;
    engine::RectTransform* GetSelectMark() override { return _aSelect.get(); }

    template <class V>
    void Fields(V& v) {
        MenuWithTween<ModalCustomizePartsList>::Fields(v);
        v("_scroll", _scroll);
        v("_categoryState", _categoryState);
        v("_aSelect", _aSelect);
    }

private:
    void Close(const std::string& partsId);
};

}  // namespace QXPackage::Vorlane
