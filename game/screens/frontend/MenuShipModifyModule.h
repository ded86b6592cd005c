// The module editor: the list of modules that fit the design's class beside the
// design's module grid. Modules are fitted, moved and removed by drag and drop
// on the live design; back keeps the edits, cancel (asking first when anything
// changed) puts the design's modules back as they were when its edit began.
// The kept list belongs to one design: editing another design starts afresh.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class ModuleData;
class ShipModel;
class UIGridElement;
class UIModuleGrid;
class UIShipCamapatibleModuleList;
class UnitData;

class MenuShipModifyModule : public MenuWithTween<MenuShipModifyModule>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipModifyModule";

    engine::Ref<UIShipCamapatibleModuleList> _moduleList;
    engine::Ref<UIGridElement> _gridElement;
    engine::Ref<UIModuleGrid> _moduleGrid;
    std::shared_ptr<UnitData> _data;
    std::shared_ptr<ShipModel> _model;
    std::vector<std::shared_ptr<ModuleData>> _moduleDataOriginal;
    // The design whose modules _moduleDataOriginal holds.
    std::string _originalShipId;
    bool _isInEditing = false;

    void OnEnable() override;
    void OnButtonCancel();
    void OnBackEvent() override;
    void CallbackCancel();

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuShipModifyModule>::Fields(v);
        v("_moduleList", _moduleList);
        v("_gridElement", _gridElement);
        v("_moduleGrid", _moduleGrid);
    }
};

}  // namespace QXPackage::Vorlane
