// The stage selection's info panel: the stage number, its map size, the enemy
// nations it draws (one icon each) and its reward, for the stage index as level.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/StageModel.h"

namespace QXPackage::Vorlane {

class UIStageInfo : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIStageInfo";

    engine::Ref<engine::Text> _tStage;
    engine::Ref<engine::Text> _tMapSize;
    engine::Ref<engine::Text> _tReward;
    std::vector<engine::Ref<engine::SceneObject>> _aEnemies;
    std::shared_ptr<StageModel> _sm;
    int _stageIndex = 0;

    void Init(std::shared_ptr<StageModel> model, int stageIndex);
    void UpdateUI();

    template <class V>
    void Fields(V& v) {
        v("_tStage", _tStage);
        v("_tMapSize", _tMapSize);
        v("_tReward", _tReward);
        v("_aEnemies", _aEnemies);
    }
};

}  // namespace QXPackage::Vorlane
