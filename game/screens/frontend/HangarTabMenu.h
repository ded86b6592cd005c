// What the hangar's upgrade, module and outfit tabs share: the selected
// design's stats panel, following the hangar list's selection while the tab is
// enabled, and drags over the showcase that spin the hangar's model. A tab
// supplies OnOwnedShipSelectChange(id) and UpdateUI().
#pragma once

#include <string>

#include "engine/ui/PointerEventData.h"
#include "framework/QXAction.h"
#include "framework/ui/MenuImmediatly.h"
#include "game/screens/frontend/MenuOwendShipList.h"
#include "game/units/DragSpinReciever.h"

namespace QXPackage::Vorlane {

class UIShipDetailInfo;

// The hangar showcase's spin, which every tab's drags turn.
DragSpin* HangarShowcaseSpin();

template <class T>
class HangarTabMenu : public MenuImmediatly<T>, public DragSpinReciever {
public:
    engine::Ref<UIShipDetailInfo> _uiInfo;

    void OnEnable() override {
        if (!_listening) {
            _listening = true;
            MenuOwendShipList::_OnSelectedShipChange += Listener();
        }
        Self()->OnOwnedShipSelectChange(MenuOwendShipList::_SelectedShipId());
    }
    void OnDisable() override {
        if (!_listening) return;
        _listening = false;
        MenuOwendShipList::_OnSelectedShipChange -= Listener();
    }

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<T>::Fields(v);
        v("_uiInfo", _uiInfo);
    }

protected:
    DragSpin* DraggedSpin() override { return HangarShowcaseSpin(); }

private:
    T* Self() { return static_cast<T*>(this); }
    QXListener<std::string> Listener() {
        return QXListener<std::string>(Self(), &T::OnOwnedShipSelectChange);
    }

    bool _listening = false;
};

}  // namespace QXPackage::Vorlane
