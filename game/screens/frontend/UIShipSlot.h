// A cell of the design lists: the design's icon and name, with optional marks
// for "assigned" and "owned", greyed out when not owned if the list asks. It
// redraws itself when the player buys a design.
#pragma once

#include <memory>
#include <string>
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

class ShipModel;
class UnitData;

class UIShipSlot : public engine::Behaviour, public IScrollCell {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipSlot";

    std::shared_ptr<UnitData> _shipData;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _iconBg;
    engine::Ref<engine::Text> _tName;
    bool _useWideIcon = true;
    engine::Ref<engine::SceneObject> _oEquipped;
    engine::Ref<engine::SceneObject> _oPurchased;
    bool _useNoOwnedShipGray = false;
    std::shared_ptr<ShipModel> _model;
    IScrollDataSource* _dataSource = nullptr;
    bool _isInited = false;
    int _index = 0;

    std::string shipId() const;

    void Init(std::shared_ptr<UnitData> shipData, int index, IScrollDataSource* dataSource);
    void Init(std::shared_ptr<ShipModel> shipModel, int index, IScrollDataSource* dataSource);
    void OnButtonSelect();
    void UpdateUI();
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_iconBg", _iconBg);
        v("_tName", _tName);
        v("_useWideIcon", _useWideIcon);
        v("_oEquipped", _oEquipped);
        v("_oPurchased", _oPurchased);
        v("_useNoOwnedShipGray", _useNoOwnedShipGray);
    }

protected:
    // Whether the cell redraws itself when the player buys a design.
    virtual bool ListensToPurchases() const { return true; }

private:
    void Listen();
};

}  // namespace QXPackage::Vorlane
