// One chapter's slot on the chapter map: its number and name, whether its open
// day has come, whether it lies beyond the chapter after the last cleared one,
// and the marker of the kept story game.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/TabSelectValue.h"
#include "game/data/CampaignModel.h"

namespace QXPackage::Vorlane {

class UICampaignSlot : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UICampaignSlot";

    int _index = 0;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tNum;
    // 0 open by date, 1 not yet.
    TabSelectValue _dataLockState;
    // 0 no progress lock, 1 beyond the next chapter and not yet open by date.
    TabSelectValue _clearLockState;
    engine::Ref<engine::SceneObject> _oSaved;
    std::shared_ptr<CampaignModel> _cm;
    bool _isOpen = false;

    void OnEnable() override;
    void UpdateUI();
    void OnButtonStart() {}

    template <class V>
    void Fields(V& v) {
        v("_index", _index);
        v("_tName", _tName);
        v("_tNum", _tNum);
        v("_dataLockState", _dataLockState);
        v("_clearLockState", _clearLockState);
        v("_oSaved", _oSaved);
    }
};

}  // namespace QXPackage::Vorlane
