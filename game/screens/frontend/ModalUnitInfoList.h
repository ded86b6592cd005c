// Several designs side by side behind tabs (for example a reward's ships): one
// tab per design with its icon and whether the player owns it; the shown
// design's stats and spinning model below. The back key closes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabGroupValue.h"
#include "game/screens/frontend/UIShipDetailInfo.h"
#include "game/units/DragSpin.h"
#include "game/units/DragSpinReciever.h"

namespace QXPackage::Vorlane {

class ModalUnitInfoList : public MenuWithTween<ModalUnitInfoList>,
                          public IMenuManagerEventHandler,
                          public DragSpinReciever {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalUnitInfoList";

    engine::Ref<UIShipDetailInfo> _uiInfo;
    engine::Ref<DragSpin> _spin;
    engine::Ref<engine::Text> _tHp;
    engine::Ref<engine::RectTransform> _aHp;
    std::vector<std::string> _shipIds;
    int _selectIndex = 0;
    TabGroupValue _tabState;
    std::vector<engine::Ref<engine::SceneObject>> _btns;
    std::vector<engine::Ref<engine::Image>> _listIcons;
    std::vector<engine::Ref<engine::SceneObject>> _oDevelopped;

    void Init(const std::vector<std::string>& shipIds);
    void UpdateUI();
    void OnButtonTab(int index);

    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<ModalUnitInfoList>::Fields(v);
        v("_uiInfo", _uiInfo);
        v("_spin", _spin);
        v("_tHp", _tHp);
        v("_aHp", _aHp);
        v("_tabState", _tabState);
        v("_btns", _btns);
        v("_listIcons", _listIcons);
        v("_oDevelopped", _oDevelopped);
    }

protected:
    DragSpin* DraggedSpin() override { return _spin.get(); }
};

}  // namespace QXPackage::Vorlane
