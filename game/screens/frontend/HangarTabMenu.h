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
#include "game/units/IDragEventReciever.h"

namespace QXPackage::Vorlane {

class UIShipDetailInfo;

// Spins the hangar showcase by a drag's delta with its axes swapped.
void SpinHangarShowcase(const engine::PointerEventData& eventData);

template <class T>
class HangarTabMenu : public MenuImmediatly<T>, public IDragEventReciever {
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

    void BeginDragEvent(const std::string&, engine::PointerEventData&) override {}
    void DragEvent(const std::string&, engine::PointerEventData& eventData) override {
        SpinHangarShowcase(eventData);
    }
    void EndDragEvent(const std::string&, engine::PointerEventData&) override {}

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<T>::Fields(v);
        v("_uiInfo", _uiInfo);
    }

private:
    T* Self() { return static_cast<T*>(this); }
    QXListener<std::string> Listener() {
        return QXListener<std::string>(Self(), &T::OnOwnedShipSelectChange);
    }

    bool _listening = false;
};

}  // namespace QXPackage::Vorlane
