/*
 * Edits the position, rotation and scale of one custom part on the displayed ship. OnEnable binds
 * the current record and, if an outfit exists, the part's transform and that of its mirror copy.
 * Buttons go through Step and drags through DragEvent, and both end in EditMove, EditRot or
 * EditScale, which update the transforms, the record and the texts together. The transform is the
 * source of current values where there is one, otherwise the record is. The end of a drag rounds
 * all three properties, and Leave resets the view before it sends the event.
 */
#include "game/screens/frontend/UICustomizePartsControl.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/NumberFormat.h"
#include "game/data/CustomPartInfo.h"
#include "game/data/PrefGame.h"
#include "game/data/Rows.h"
#include "game/data/ShipCustomParts.h"
#include "game/data/ShipModel.h"
#include "game/units/ShipCustomize.h"
#include "game/units/ShipOutfit.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UICustomizePartsControl) {
    type.Method("OnButtonSelectMove", &UICustomizePartsControl::OnButtonSelectMove);
    type.Method("OnButtonSelectRotation", &UICustomizePartsControl::OnButtonSelectRotation);
    type.Method("OnButtonSelectScale", &UICustomizePartsControl::OnButtonSelectScale);
    type.Method("OnButtonX_Down", &UICustomizePartsControl::OnButtonX_Down);
    type.Method("OnButtonX_Up", &UICustomizePartsControl::OnButtonX_Up);
    type.Method("OnButtonY_Down", &UICustomizePartsControl::OnButtonY_Down);
    type.Method("OnButtonY_Up", &UICustomizePartsControl::OnButtonY_Up);
    type.Method("OnButtonZ_Down", &UICustomizePartsControl::OnButtonZ_Down);
    type.Method("OnButtonZ_Up", &UICustomizePartsControl::OnButtonZ_Up);
    type.Method("OnButtonToggleMirror", &UICustomizePartsControl::OnButtonToggleMirror);
    type.Method("OnButtonConfirm", &UICustomizePartsControl::OnButtonConfirm);
    type.Method("OnButtonRemove", &UICustomizePartsControl::OnButtonRemove);
}

namespace {

// Rounds each axis to the nearest multiple of step: 0.26 with step 0.1 becomes 0.3. In the default
// rounding mode ties go to the even multiple, so with step 1 both 1.5 and 2.5 become 2.
glm::vec3 Round(glm::vec3 v, float step) {
    return {std::nearbyint(v.x / step) * step, std::nearbyint(v.y / step) * step,
            std::nearbyint(v.z / step) * step};
}

}  // namespace

std::string UICustomizePartsControl::ValueText(float value) {
    std::string whole, fraction;
    NumberFormat::RoundedDigits(std::fabs(double(value)), 2, whole, fraction);
    // A value that rounds to zero loses its sign: -0.004 shows as 0.00 and not -0.00, while -1.5
    // shows as -1.50.
    bool zero = whole == "0" && fraction == "00";
    return (value < 0 && !zero ? "-" : "") + whole + "." + fraction;
}

glm::vec3 UICustomizePartsControl::ClampPosition(glm::vec3 p) const {
    if (!_model) return p;
    // The box is kept as centre and full size, so half the size goes to each side: centre 1 and
    // size 4 allow -1 to 3. The size must not be negative, because std::clamp needs its low bound
    // at or below the high one. Without a model the position passes unchanged.
    glm::vec3 c = _model->_customPartsBoundary.center, e = _model->_customPartsBoundary.size * 0.5f;
    for (int i = 0; i < 3; ++i) p[i] = std::clamp(p[i], c[i] - e[i], c[i] + e[i]);
    return p;
}

glm::vec3 UICustomizePartsControl::ClampScale(glm::vec3 s) {
    auto tuning = PrefGame::Instance();
    if (!tuning) return s;  // no tuning asset: nothing to hold the scale to
    // Must not be negative, or the bounds given to std::clamp would be reversed. With a limit of
    // 2, a scale of -3 becomes -2; negative scales as such are allowed.
    float limit = tuning->_shipCustomMaxScale;
    for (int i = 0; i < 3; ++i) s[i] = std::clamp(s[i], -limit, limit);
    return s;
}

void UICustomizePartsControl::OnEnable() {
    _partsInfo = ShipCustomize::_CurrentParts();
    _parts = _partsInfo ? RequireRow<ShipCustomParts>(_partsInfo->_partsId) : nullptr;
    _model = ShipModel::GetShip(ShipCustomize::_CurrentShip);
    // Cleared before the early return, so that an opening without a part or an outfit does not
    // keep the transforms of the previous one.
    _currentSelectedPartsTransform = nullptr;
    _currentSelectedPartsMirrorTransform = nullptr;
    if (!_partsInfo) return;
    // OnButtonRemove deletes by this id, so it has to match the record being edited.
    ShipCustomize::_CurrentPartsUID = _partsInfo->_uId;
    if (ShipOutfit* outfit = ShipCustomize::_CurrentOutfit.get()) {
        engine::Transform* mirror = nullptr;
        _currentSelectedPartsTransform = outfit->GetPartTransform(_partsInfo->_uId, mirror);
        _currentSelectedPartsMirrorTransform = mirror;
        // Old highlights go first, leaving the current part as the one highlighted here.
        outfit->DisableAllHighlight();
        outfit->HighlightParts(_partsInfo->_uId);
    }
    if (auto* view = ShipCustomize::Instance()) view->SetCamFocusTarget(_currentSelectedPartsTransform.get());
    if (_icon) _icon->sprite = _parts ? _parts->_icon : nullptr;
    UpdateControl();
}

// Falls back to the record without testing it, so callers must make sure that _partsInfo is set,
// as ShowValues and DragEvent do.
glm::vec3 UICustomizePartsControl::Values() const {
    engine::Transform* t = _currentSelectedPartsTransform.get();
    switch (_Mode) {
        case 0:
            return t ? t->localPosition() : _partsInfo->_pos.Vector();
        case 1:
            return t ? t->localEulerAngles() : _partsInfo->_rot.Vector();
        default:
            return t ? t->localScale() : _partsInfo->_scale.Vector();
    }
}

void UICustomizePartsControl::ShowValues() {
    if (!_partsInfo) return;
    glm::vec3 v = Values();
    if (_tX) _tX->SetText(ValueText(v.x));
    if (_tY) _tY->SetText(ValueText(v.y));
    if (_tZ) _tZ->SetText(ValueText(v.z));
}

// Brings the whole panel in line with _Mode and the record. The edit methods call just ShowValues,
// since they change neither the mode nor the mirror flag.
void UICustomizePartsControl::UpdateControl() {
    if (_modeState) _modeState->Select(_Mode);
    ShowValues();
    if (_oUniformScale) _oUniformScale->SetActive(_Mode == 2);
    if (_oMirror) _oMirror->SetActive(_partsInfo && _partsInfo->_mirrorX);
}

void UICustomizePartsControl::OnButtonSelectMove() {
    _Mode = 0;
    UpdateControl();
}
void UICustomizePartsControl::OnButtonSelectRotation() {
    _Mode = 1;
    UpdateControl();
}
void UICustomizePartsControl::OnButtonSelectScale() {
    _Mode = 2;
    UpdateControl();
}

// Turns a button press into a relative edit on one axis: X down in scale mode becomes
// EditScale(-0.1, 0, 0, 0).
void UICustomizePartsControl::Step(int axis, float sign) {
    glm::vec3 d(0);
    d[axis] = sign * (_Mode == 2 ? 0.1f : 1.0f);
    if (_Mode == 0)
        EditMove(d.x, d.y, d.z, 0);
    else if (_Mode == 1)
        EditRot(d.x, d.y, d.z, 0);
    else
        EditScale(d.x, d.y, d.z, 0);
}

void UICustomizePartsControl::OnButtonX_Down() {
    Step(0, -1);
}
void UICustomizePartsControl::OnButtonX_Up() {
    Step(0, 1);
}
void UICustomizePartsControl::OnButtonY_Down() {
    Step(1, -1);
}
void UICustomizePartsControl::OnButtonY_Up() {
    Step(1, 1);
}
void UICustomizePartsControl::OnButtonZ_Down() {
    Step(2, -1);
}
void UICustomizePartsControl::OnButtonZ_Up() {
    Step(2, 1);
}

void UICustomizePartsControl::EditMove(float x, float y, float z, int mode) {
    if (!_partsInfo) return;
    glm::vec3 now = _currentSelectedPartsTransform ? _currentSelectedPartsTransform->localPosition()
                                                   : _partsInfo->_pos.Vector();
    // Clamped before it is stored anywhere, so the part, its copy and the record hold the same
    // value within the box.
    glm::vec3 p = ClampPosition(mode == 0 ? now + glm::vec3(x, y, z) : glm::vec3(x, y, z));
    if (_currentSelectedPartsTransform) _currentSelectedPartsTransform->setLocalPosition(p);
    if (_currentSelectedPartsMirrorTransform) _currentSelectedPartsMirrorTransform->setLocalPosition(p);
    _partsInfo->_pos = QXVector3(p);
    ShowValues();
}

// Takes one of two routes for a relative turn: with x at 0 the Euler angles are simply added,
// while a non-zero x is applied as a quaternion if there is a transform. A non-zero x leaves y and
// z out of the turn, so relative callers must change one axis per call, as Step and DragEvent do.
void UICustomizePartsControl::EditRot(float x, float y, float z, int mode) {
    if (!_partsInfo) return;
    engine::Transform* t = _currentSelectedPartsTransform.get();
    glm::vec3 euler;
    if (mode != 0) {
        euler = {x, y, z};
        if (t) t->setLocalEulerAngles(euler);
    } else if (x == 0) {
        euler = (t ? t->localEulerAngles() : _partsInfo->_rot.Vector()) + glm::vec3(x, y, z);
        if (t) t->setLocalEulerAngles(euler);
    } else if (t) {
        glm::vec3 axis = t->parent() ? t->parent()->forward() : glm::vec3(0, 0, 1);
        t->setLocalRotation(t->localRotation() * glm::angleAxis(glm::radians(x), axis));
        // Read back after the quaternion turn, so the copy and the record receive the angles the
        // transform now reports, which can differ on more than one axis.
        euler = t->localEulerAngles();
    } else {
        euler = _partsInfo->_rot.Vector() + glm::vec3(x, 0, 0);
    }
    if (_currentSelectedPartsMirrorTransform)
        _currentSelectedPartsMirrorTransform->setLocalEulerAngles(euler);
    _partsInfo->_rot = QXVector3(euler);
    ShowValues();
}

void UICustomizePartsControl::EditScale(float x, float y, float z, int mode) {
    if (!_partsInfo) return;
    glm::vec3 now = _currentSelectedPartsTransform ? _currentSelectedPartsTransform->localScale()
                                                   : _partsInfo->_scale.Vector();
    // The sum is clamped, not the step: at 1.95 with a limit of 2, a step of 0.1 ends at 2.
    glm::vec3 s = ClampScale(mode == 0 ? now + glm::vec3(x, y, z) : glm::vec3(x, y, z));
    if (_currentSelectedPartsTransform) _currentSelectedPartsTransform->setLocalScale(s);
    if (_currentSelectedPartsMirrorTransform) _currentSelectedPartsMirrorTransform->setLocalScale(s);
    _partsInfo->_scale = QXVector3(s);
    ShowValues();
}

void UICustomizePartsControl::BeginDragEvent(const std::string&, engine::PointerEventData&) {}

// Uses horizontal pointer travel alone, whichever handle is dragged, multiplied by the speed of
// the current mode. Each call adds its delta through mode 0, so the edits build up until
// EndDragEvent snaps them.
void UICustomizePartsControl::DragEvent(const std::string& id, engine::PointerEventData& data) {
    float dx = data.delta.x;
    if (id == "scale") {
        if (_Mode != 2 || !_partsInfo) return;
        glm::vec3 s = Values();
        float length = glm::length(s);
        // A scale of almost zero has no direction to grow along, and the division below would blow
        // up.
        if (length <= 1e-5f) return;
        // Moves along the current scale vector, which keeps its proportions until an axis meets
        // the limit. With scale (1, 2, 2) of length 3, dx 6 and speed 0.05, the step is 0.3 / 3 of
        // each axis, giving (1.1, 2.2, 2.2).
        glm::vec3 d = s / length * (dx * _dragScaleSpeed);
        EditScale(d.x, d.y, d.z, 0);
        return;
    }
    int axis = id == "x" ? 0 : id == "y" ? 1 : id == "z" ? 2 : -1;
    // An id other than the three axes and the scale handle changes nothing.
    if (axis < 0) return;
    glm::vec3 d(0);
    if (_Mode == 0) {
        d[axis] = dx * _dragMoveSpeed;
        EditMove(d.x, d.y, d.z, 0);
    } else if (_Mode == 1) {
        d[axis] = dx * _dragRotSpeed;
        EditRot(d.x, d.y, d.z, 0);
    } else {
        d[axis] = dx * _dragScaleSpeed;
        EditScale(d.x, d.y, d.z, 0);
    }
}

void UICustomizePartsControl::EndDragEvent(const std::string&, engine::PointerEventData&) {
    // Snap writes no texts, so UpdateControl has to follow it to show the rounded values.
    Snap();
    UpdateControl();
}

// Rounds position, rotation and scale whichever mode was dragged, so values set earlier by other
// means are rounded as well. For example, position 2.4 becomes 2, angle 44.7 becomes 45 and scale
// 1.26 becomes 1.3.
void UICustomizePartsControl::Snap() {
    if (!_partsInfo) return;
    engine::Transform* t = _currentSelectedPartsTransform.get();
    glm::vec3 p = t ? t->localPosition() : _partsInfo->_pos.Vector();
    glm::vec3 e = t ? t->localEulerAngles() : _partsInfo->_rot.Vector();
    glm::vec3 s = t ? t->localScale() : _partsInfo->_scale.Vector();
    // Rounding can step past a limit that is not a whole step (a box edge at
    // 2.6 rounds 2.6 to 3): the snapped values are held to the limits again.
    p = ClampPosition(Round(p, 1));
    e = Round(e, 1);
    s = ClampScale(Round(s, 0.1f));
    // The mirror copy takes the same local values as the part; either one may be absent.
    for (engine::Transform* obj : {t, _currentSelectedPartsMirrorTransform.get()}) {
        if (!obj) continue;
        obj->setLocalPosition(p);
        obj->setLocalEulerAngles(e);
        obj->setLocalScale(s);
    }
    _partsInfo->_pos = QXVector3(p);
    _partsInfo->_rot = QXVector3(e);
    _partsInfo->_scale = QXVector3(s);
}

// Flips the flag in the record, then adds or removes the copy to match. Without an outfit the flag
// alone changes.
void UICustomizePartsControl::OnButtonToggleMirror() {
    if (!_partsInfo) return;
    bool wasOn = _partsInfo->_mirrorX;
    _partsInfo->_mirrorX = !wasOn;
    if (ShipOutfit* outfit = ShipCustomize::_CurrentOutfit.get()) {
        if (wasOn) {
            outfit->RemoveMirrorObject(_partsInfo->_uId);
            // The copy has been removed, so later edits must not write to its transform.
            _currentSelectedPartsMirrorTransform = nullptr;
        } else {
            _currentSelectedPartsMirrorTransform = outfit->MakeMirrorObject(_partsInfo->_uId);
            // Applied again once the copy exists, because the highlight set in OnEnable came
            // before it.
            outfit->HighlightParts(_partsInfo->_uId);
        }
    }
    UpdateControl();
}

// Shared by confirm and remove. The event comes last, after the highlights and the camera have
// been reset.
void UICustomizePartsControl::Leave() {
    if (ShipOutfit* outfit = ShipCustomize::_CurrentOutfit.get()) outfit->DisableAllHighlight();
    if (auto* view = ShipCustomize::Instance()) {
        view->SetCamFocusTarget(nullptr);
        view->AlignShipToCenter(0.2f);
    }
    FsmEntity::SendEvent("BACK");
}

// Has nothing to store, since each edit has already gone into the record.
void UICustomizePartsControl::OnButtonConfirm() {
    Leave();
}

void UICustomizePartsControl::OnButtonRemove() {
    ShipCustomize::RemoveParts(ShipCustomize::_CurrentPartsUID);
    // Dropping the record makes later edits, drags and mirror presses return at their null checks.
    _partsInfo = nullptr;
    Leave();
}

}  // namespace QXPackage::Vorlane
