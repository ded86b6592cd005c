// The details of a bundle of modules behind tabs, one tab per module (its icon
// and whether the player owns it); the shown module is drawn as in ModalModule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabGroupValue.h"
#include "game/screens/common/RichTextSlot.h"

namespace QXPackage::Vorlane {

// Holds the widgets of a single details panel plus one set of widgets per tab. The panel is reused
// for whichever module _selectIndex points at.
class ModalModuleList : public MenuWithTween<ModalModuleList>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalModuleList";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    // Position in this list is the tab number. It is filled by Init and not passed to Fields, as
    // is the case for _selectIndex.
    std::vector<std::string> _moduleIds;
    engine::Ref<engine::SceneObject> _oEnergyUse;
    RichTextSlot _tEnergyUse;
    engine::Ref<engine::SceneObject> _oAddesCost;
    RichTextSlot _tAddedProdPoints;
    RichTextSlot _tAddedGas;
    TabGroupValue _tabState;
    // Parallel to _tabBtns and _oDeveloppedList: entry i of each belongs to module i, so their
    // order must match. Null or absent entries are skipped.
    std::vector<engine::Ref<engine::Image>> _tabIcons;
    std::vector<engine::Ref<engine::SceneObject>> _tabBtns;
    // Owned mark of the module shown in the panel; the list below holds the marks on the tabs.
    engine::Ref<engine::SceneObject> _oDevelopped;
    std::vector<engine::Ref<engine::SceneObject>> _oDeveloppedList;
    bool _useRemoveButton = false;
    // Zero-based index into _moduleIds, reset to 0 by Init and set unchecked by a tab press;
    // UpdateUI does the range check.
    int _selectIndex = 0;

    void Init(const std::vector<std::string>& moduleIds);
    void UpdateUI();
    void OnButtonTabSelect(int index);
    void OnBackEvent() override;

    // Hands each listed member to the visitor under its string name, base class fields first. A
    // new widget reference has to be added here for a visitor to reach it.
    template <class V>
    void Fields(V& v) {
        MenuWithTween<ModalModuleList>::Fields(v);
        v("_icon", _icon);
        v("_tName", _tName);
        v("_tDesc", _tDesc);
        v("_oEnergyUse", _oEnergyUse);
        v("_tEnergyUse", _tEnergyUse);
        v("_oAddesCost", _oAddesCost);
        v("_tAddedProdPoints", _tAddedProdPoints);
        v("_tAddedGas", _tAddedGas);
        v("_tabState", _tabState);
        v("_tabIcons", _tabIcons);
        v("_tabBtns", _tabBtns);
        v("_oDevelopped", _oDevelopped);
        v("_oDeveloppedList", _oDeveloppedList);
        v("_useRemoveButton", _useRemoveButton);
    }

private:
    // Depends on _moduleIds being set, so Init calls it after copying the ids.
    void MakeTabs();
};

}  // namespace QXPackage::Vorlane
