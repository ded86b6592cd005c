/*
 * Builds the model of the design named by _CurrentShip and keeps it in step with edits to its
 * parts. _CurrentShip must be set before Init, since InitCustomize reads it to find the ship row
 * and the part record. The player's design, the outfit and _CurrentCustomizeData share that
 * record, so an edit reaches all three. Adding or removing a part changes the record first, then
 * the model, and raises _OnPartsListChange last, so listeners see the finished change.
 */
#include "game/units/ShipCustomize.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "framework/TransformExtension.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/units/ShipOutfit.h"
#include "samples/layvex/Base.h"

namespace QXPackage::Vorlane {

std::string ShipCustomize::_CurrentShip;
int ShipCustomize::_CurrentPartsUID = -1;
QXAction<> ShipCustomize::_OnPartsListChange;
std::shared_ptr<ShipCustomInfo> ShipCustomize::_CurrentCustomizeData;
engine::Ref<ShipOutfit> ShipCustomize::_CurrentOutfit;

void ShipCustomize::Init() {
    if (auto* view = Instance()) view->InitCustomize();
}

std::shared_ptr<ShipCustomInfo> ShipCustomize::GetShipCustomize(const std::string& shipId) {
    auto user = UserData::Instance;
    std::shared_ptr<UnitData> design;
    if (!user || !user->CheckUnitData(shipId, design)) return nullptr;
    if (!design->_partList) {
        design->_partList = std::make_shared<ShipCustomInfo>();
        design->_partList->_shipId = shipId;
    }
    return design->_partList;
}

void ShipCustomize::InitCustomize() {
    // A running centring tween would go on moving the previous model, so it ends before the new
    // one is built.
    if (_tweenCenterAlign) _tweenCenterAlign->Kill();
    _tweenCenterAlign.reset();
    _ship = ShipModel::GetShip(_CurrentShip);
    _CurrentCustomizeData = GetShipCustomize(_CurrentShip);
    if (!_ship) {
        engine::Log::Warningf("ShipCustomize: no ship row '{}'", _CurrentShip);
        return;
    }
    engine::SceneObject* templ = engine::Resources::LoadTemplate(_ship->_showcaseTemplate);
    engine::SceneObject* model =
        _anchor ? TransformExtension::FillObject(_anchor.get(), templ, false) : nullptr;
    if (!model) {
        engine::Log::Warningf("ShipCustomize: '{}' has no showcase template", _CurrentShip);
        // Also reached without an anchor. With no outfit, later edits change just the record and
        // AlignShipToCenter does nothing.
        _CurrentOutfit = nullptr;
        return;
    }
    auto* outfit = model->GetComponent<ShipOutfit>();
    _CurrentOutfit = outfit;
    if (outfit) {
        outfit->_customInfo = _CurrentCustomizeData;
        outfit->PartsUpdate();
    }
    AlignShipToCenter(0);
}

std::shared_ptr<CustomPartInfo> ShipCustomize::_CurrentParts() {
    return _CurrentCustomizeData ? _CurrentCustomizeData->FindParts(_CurrentPartsUID) : nullptr;
}

std::shared_ptr<CustomPartInfo> ShipCustomize::AppendNewPart(const std::string& partsId) {
    if (!_CurrentCustomizeData) return nullptr;
    // The record hands out the uid, which tells apart two parts made from the same partsId.
    auto part = std::make_shared<CustomPartInfo>(partsId, _CurrentCustomizeData->MakeNewUID());
    _CurrentCustomizeData->_parts.push_back(part);
    if (_CurrentOutfit) _CurrentOutfit->PartsUpdate();
    _OnPartsListChange.Raise();
    return part;
}

void ShipCustomize::RemoveParts(int uid) {
    if (_CurrentCustomizeData) _CurrentCustomizeData->RemoveParts(uid);
    if (_CurrentOutfit) _CurrentOutfit->RemoveObject(uid);
    // Raised even when there was no record or outfit to change.
    _OnPartsListChange.Raise();
}

void ShipCustomize::AlignShipToCenter(float tweenTime) {
    if (!_CurrentOutfit) return;
    if (_tweenCenterAlign) _tweenCenterAlign->Kill();
    _tweenCenterAlign.reset();
    engine::Transform* model = _CurrentOutfit->transform();
    glm::vec3 c = Quenby::Layvex::Base::GetCenterPosition(model, Quenby::Layvex::OrientType::Bound,
                                                          Quenby::Layvex::SpaceType::Local);
    engine::Log::Infof("Center move ({:.2f}, {:.2f}, {:.2f})", c.x, c.y, c.z);
    // Shifts the model by the opposite of its centre: at local (0, 0, 0) with centre (2, 0, -1),
    // it goes to (-2, 0, 1). A tweenTime of 0 places it at once, without a tween.
    glm::vec3 to = model->localPosition() - c;
    if (tweenTime == 0)
        model->setLocalPosition(to);
    else
        _tweenCenterAlign = engine::Tweens::LocalMove(model, to, tweenTime)->SetEase(engine::Ease::OutSine);
}

void ShipCustomize::OnUpdate(float deltaTime, float, float, float) {
    if (!_aCamCenter) return;
    engine::Transform* target = _camFocusTarget ? _camFocusTarget.get() : _anchor.get();
    if (!target) return;
    glm::vec3 from = _aCamCenter->position();
    // Covers a share of the remaining gap each frame: 0.02 s gives 20%. The clamp makes frames of
    // 0.1 s or longer land on the target instead of overshooting.
    _aCamCenter->setPosition(from + (target->position() - from) * std::clamp(deltaTime * 10, 0.0f, 1.0f));
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ShipCustomize) {
    type.StaticMethod("Init", &QXPackage::Vorlane::ShipCustomize::Init);
}
