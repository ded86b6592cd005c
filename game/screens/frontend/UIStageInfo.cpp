/*
 * Shows one stage's number, map size, reward and enemy count, the last as icons switched on from
 * the front of the list.
 */
#include "game/screens/frontend/UIStageInfo.h"

#include <string>

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIStageInfo) {}

void UIStageInfo::Init(std::shared_ptr<StageModel> model, int stageIndex) {
    _sm = std::move(model);
    _stageIndex = stageIndex;
    UpdateUI();
}

void UIStageInfo::UpdateUI() {
    int level = _stageIndex;
    if (_tStage) _tStage->SetText(std::to_string(level + 1));
    // Without a model the count is 0, which switches the icons off; with three enemies, icons 0 to
    // 2 are on.
    size_t enemies = _sm ? _sm->GenerateEnemy(level).size() : 0;
    for (size_t i = 0; i < _aEnemies.size(); ++i)
        if (_aEnemies[i]) _aEnemies[i]->SetActive(i < enemies);
    if (!_sm) return;
    if (_tMapSize) _tMapSize->SetText(_sm->GetMapSizeToString(level));
    if (_tReward) _tReward->SetText(_sm->GetReward(level).ToString(false, true));
}

}  // namespace QXPackage::Vorlane
