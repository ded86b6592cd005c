// The unit detail modal opened from the info panel: the stats panel, a hit
// point bar and text, the promotion and the kills, over a ship showcase that
// the player spins by dragging. The back key closes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "game/screens/common/RichTextSlot.h"

namespace QXPackage::Vorlane {

class DragSpin;
class GridMover;
class SpaceUnitData;
class UIShipDetailInfo;

class ModalUnitInfo : public MenuWithTween<ModalUnitInfo>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalUnitInfo";

    engine::Ref<UIShipDetailInfo> _uiInfo;
    engine::Ref<DragSpin> _spin;
    engine::Ref<engine::Text> _tHp;
    engine::Ref<engine::Transform> _aHp;
    engine::Ref<GridMover> _unit;
    std::shared_ptr<SpaceUnitData> _data;
    bool _useKillCount = true;
    engine::Ref<engine::Text> _tKillCount;
    RichTextSlot _tUpgrade;
    engine::Ref<engine::Image> _iUpgrade;

    void Init(GridMover* unit);
    void UpdateUI();
    void UpdateHp();
    void OnBackEvent() override;
    void BeginDragEvent(int id, const engine::PointerEventData& data);
    void DragEvent(int id, const engine::PointerEventData& data);
    void EndDragEvent(int id, const engine::PointerEventData& data);

    // The share of the hit-point bar: never below 0 or above 1, and 0 for a
    // unit without maximum hit points.
    static float HpFill(int32_t hp, int32_t maximum);
    static std::string UpgradeText(int32_t promotion, int32_t maxPromotion);
    static std::string KillCountText(const SpaceUnitData& data, int32_t maxPromotion);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<ModalUnitInfo>::Fields(v);
        v("_uiInfo", _uiInfo);
        v("_spin", _spin);
        v("_tHp", _tHp);
        v("_aHp", _aHp);
        v("_useKillCount", _useKillCount);
        v("_tKillCount", _tKillCount);
        v("_tUpgrade", _tUpgrade);
        v("_iUpgrade", _iUpgrade);
    }
};

}  // namespace QXPackage::Vorlane
