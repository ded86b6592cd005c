/*
 * Displays the design selected in the hangar's ship list as a 3D model. A selection event updates
 * the static current ship and its data, which other code can read, then rebuilds the model and
 * restarts the camera move. The list's current selection is also applied on enable, so the
 * showcase is filled before any new event.
 */
#include "game/screens/frontend/MeunOwnedShipShowcase.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "framework/QXAction.h"
#include "framework/TransformExtension.h"
#include "framework/Utility.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/MenuOwendShipList.h"
#include "game/units/DragSpin.h"
#include "game/units/ShipCustomize.h"
#include "game/units/ShipOutfit.h"
#include "samples/layvex/Base.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MeunOwnedShipShowcase) {
    type.BaseType<Menu>();
}

// Kills the running tween even when there is no camera to move, and then returns null; the caller
// must store the result in place of the tween it passed in.
engine::TweenPtr PullBackCamera(engine::Transform* camDist, engine::TweenPtr running, const Range& range,
                                float seconds, engine::Ease ease) {
    if (running) running->Kill();
    if (!camDist) return nullptr;
    camDist->setLocalPosition({0, 0, range.min});
    return engine::Tweens::LocalMoveZ(camDist, range.max, seconds)->SetEase(ease);
}

void MeunOwnedShipShowcase::OnEnable() {
    _Spin = _spin;
    // The flag pairs each subscription with one removal, so a repeated enable does not make
    // OnSelect run twice per change.
    if (!_listening) {
        _listening = true;
        MenuOwendShipList::_OnSelectedShipChange +=
            QXListener<std::string>(this, &MeunOwnedShipShowcase::OnSelect);
    }
    OnSelect(MenuOwendShipList::_SelectedShipId());
}

void MeunOwnedShipShowcase::OnDisable() {
    if (!_listening) return;
    _listening = false;
    MenuOwendShipList::_OnSelectedShipChange -=
        QXListener<std::string>(this, &MeunOwnedShipShowcase::OnSelect);
}

void MeunOwnedShipShowcase::OnSelect(const std::string& shipId) {
    engine::Log::Info("ship selected " + shipId);
    _CurrentShip = shipId;
    // Null when no user data is loaded; the model is still built, since it depends on the id
    // alone.
    _CurrentShipData = UserData::Instance ? UserData::Instance->GetSpaceship(shipId) : nullptr;
    UpdateUI();
    _tween = PullBackCamera(_aCamDist.get(), _tween, _camDistAnim, _camDistAnimDur, _camDistAnimEase);
}

void MeunOwnedShipShowcase::UpdateUI() {
    _model = ShipModel::GetShip(_CurrentShip);
    if (!_model || !_aShowcase) return;
    engine::SceneObject* model = TransformExtension::FillObject(
        _aShowcase.get(), engine::Resources::LoadTemplate(_model->_showcaseTemplate), false);
    if (!model) {
        engine::Log::Warningf("showcase: '{}' has no showcase template", _CurrentShip);
        return;
    }
    Utility::SetLayerToChildren(model->transform(), "UI");
    if (auto* outfit = model->GetComponent<ShipOutfit>())
        outfit->InitCustomizeData(ShipCustomize::GetShipCustomize(_CurrentShip));
    glm::vec3 c = Quenby::Layvex::Base::GetCenterPosition(
        model->transform(), Quenby::Layvex::OrientType::Bound, Quenby::Layvex::SpaceType::Local);
    // Moves the model by the negated centre of its bounds: a centre at (0, 1, 0) gives position
    // (0, -1, 0), which brings the middle to the parent's origin.
    model->transform()->setLocalPosition(-c);
}

}  // namespace QXPackage::Vorlane
