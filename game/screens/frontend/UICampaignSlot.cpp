/*
 * Turns the campaign row, the login day count and the saved progress into lock states, texts and a
 * marker; OnEnable settles _isOpen first, because UpdateUI reads it for both locks.
 */
#include "game/screens/frontend/UICampaignSlot.h"

#include <string>

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UICampaignSlot) {
    type.Method("OnButtonStart", &UICampaignSlot::OnButtonStart);
}

void UICampaignSlot::OnEnable() {
    _cm = CampaignModel::GetCampaign(_index);
    auto user = UserData::Instance;
    int days = user ? user->GetDaysSinceFirstLogin() : 0;
    _isOpen = _cm && days >= _cm->_openDay;
    UpdateUI();
}

void UICampaignSlot::UpdateUI() {
    auto user = UserData::Instance;
    if (_oSaved)
        _oSaved->SetActive(user && user->HasSavedPlayData(0) && user->GetSavedStageIndex(0) == _index);
    if (_tNum) _tNum->SetText(std::to_string(_index + 1));
    if (_tName) _tName->SetText(fmt::format("{} {}", Localization::Get("stage"), _index + 1));
    _dataLockState.Select(_isOpen ? 0 : 1);
    // With cleared 0, index 1 passes and index 2 is locked unless its day has come. Without a user
    // cleared is -1, so index 0 passes and index 1 does not.
    int cleared = user ? user->_clearedCampaignIndex : -1;
    _clearLockState.Select(_index > cleared + 1 && !_isOpen ? 1 : 0);
}

}  // namespace QXPackage::Vorlane
