/*
 * Moves a camera rig between stage points. Setup derives each point's anchor, distance and angles
 * from the marker children, and MoveToPoint tweens the rig's parts there together in one sequence,
 * held in _seq so that a new move, enabling or destruction can stop it.
 */
#include "game/screens/frontend/CampaingStageMarker.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(CampaingStageMarker) {
    type.Method("MoveToPoint", &CampaingStageMarker::MoveToPoint);
    type.Method("Setup", &CampaingStageMarker::Setup);
    type.Method("TestMove", &CampaingStageMarker::TestMove);
}

void CampaingStageMarker::OnEnable() {
    Kill();
}

void CampaingStageMarker::OnDestroy() {
    Kill();
}

void CampaingStageMarker::Kill() {
    if (_seq) _seq->Kill();
    _seq.reset();
}

void CampaingStageMarker::MoveToPoint(int index) {
    if (index < 0 || size_t(index) >= _posList.size()) return;
    const Pos& pos = _posList[size_t(index)];
    Kill();
    // Choosing the current point again starts from twice the distance, so the move is still
    // visible: with _camDist -10 it runs from -20 to -10.
    if (index == _selectedIndex && _aDist) _aDist->setLocalPosition({0, 0, 2 * pos._camDist});
    auto seq = engine::Tweens::Sequence();
    if (_aCam && pos._anchor)
        seq->Append(
            engine::Tweens::Move(_aCam.get(), pos._anchor->position(), _duration)->SetEase(_moveEase));
    if (_aRotX)
        seq->Join(
            engine::Tweens::LocalRotate(_aRotX.get(), {pos._camRotX, 0, 0}, _duration)->SetEase(_moveEase));
    if (_aRotY)
        seq->Join(
            engine::Tweens::LocalRotate(_aRotY.get(), {0, pos._camRotY, 0}, _duration)->SetEase(_moveEase));
    if (_aDist)
        seq->Join(engine::Tweens::LocalMoveZ(_aDist.get(), pos._camDist, _duration)->SetEase(_moveEase));
    _seq = seq;
    _selectedIndex = index;
}

void CampaingStageMarker::Setup() {
    if (!_markerParent) return;
    glm::vec3 origin = _markerParent->position();
    // Stops at the shorter of the children and _posList, so the list must already be long enough
    // for every marker.
    for (int i = 0; i < _markerParent->childCount() && size_t(i) < _posList.size(); ++i) {
        engine::Transform* child = _markerParent->GetChild(i);
        glm::vec3 d = child->position() - origin;
        // The angle runs from +x towards +z: a child along +x gets 0 and one along +z gets 90, so
        // an _angOffset of 90 gives yaws of 90 and 0.
        float angle = 90.0f - std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
        Pos& p = _posList[size_t(i)];
        p._anchor = child;
        p._camDist = _distCurve.Evaluate(float(i));
        p._camRotX = _rotXCurve.Evaluate(float(i));
        p._camRotY = _angOffset - angle;
    }
}

}  // namespace QXPackage::Vorlane
