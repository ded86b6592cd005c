#include "game/screens/frontend/UIShipDetailInfo.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/SpaceUnitData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShipDetailInfo) {}

std::string UIShipDetailInfo::StatText(const SpaceUnitData& data) {
    return fmt::format(
        "<sprite name=atk>{} {}  <sprite name=def>{} {}  <sprite name=mov>{} {}  <sprite name=range>{} {}",
        Localization::Get("atk"), data.Pow(), Localization::Get("def"), data.Def(), Localization::Get("move"),
        data.Move(), Localization::Get("range"), data.Range());
}

void UIShipDetailInfo::Init(std::shared_ptr<SpaceUnitData> inGameData, int32_t teamId) {
    (void)teamId;
    _inGameData = std::move(inGameData);
    if (!_inGameData) return;
    if (_icon) {
        _icon->sprite = _inGameData->Icon();
        _icon->sceneObject()->SetActive(bool(_icon->sprite));  // an empty image would draw a blank square
    }
    if (_tName) _tName->SetText(_inGameData->Name());
    if (_tStat) _tStat->SetText(StatText(*_inGameData));
}

}  // namespace QXPackage::Vorlane
