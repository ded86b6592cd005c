/*
 * Turns a stage index into a yaw for the camera rig, and wraps indices around the marker and line
 * lists. The rig has one turn at a time: _tween is killed before a new move, on enable and on
 * destroy.
 */
#include "game/screens/frontend/StageMarker.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(StageMarker) {
    type.Method("UpdateLine", &StageMarker::UpdateLine);
}

float StageMarker::Mod(float k, float n) {
    if (n == 0) return 0;
    // fmod keeps the sign of k, so a negative remainder is lifted by n: Mod(-15, 360) gives 345
    // and Mod(-1, 5) gives 4.
    float r = std::fmod(k, n);
    return r < 0 ? r + n : r;
}

float StageMarker::AngleOf(int index) {
    return Mod(-15.0f * float(index), 360.0f);
}

void StageMarker::OnEnable() {
    KillTween();
}

void StageMarker::OnDestroy() {
    KillTween();
}

void StageMarker::KillTween() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

void StageMarker::MoveToPoint(int index, bool anim) {
    // Needed for an instant move too, or a turn still running would overwrite the angle set below.
    KillTween();
    if (!_aCam) return;
    glm::vec3 to(0, AngleOf(index), 0);
    if (!anim) {
        _aCam->setLocalEulerAngles(to);
        return;
    }
    _tween = engine::Tweens::LocalRotate(_aCam.get(), to, _tweenTime);
    if (_tween) _tween->SetEase(engine::Ease::OutSine);
}

engine::Transform* StageMarker::GetPoint(int index) const {
    if (_posStar.empty()) return nullptr;
    return _posStar[size_t(Mod(float(index), float(_posStar.size())))].get();
}

engine::SceneObject* StageMarker::GetLine(int index) const {
    if (_aLine.empty()) return nullptr;
    return _aLine[size_t(Mod(float(index), float(_aLine.size())))].get();
}

void StageMarker::UpdateLine() {
    auto user = UserData::Instance;
    int c = user ? user->_clearedStageIndex : -1;
    for (size_t j = 0; j < _aLine.size(); ++j) {
        // Walks back from the stage after the last cleared one, so each line is set once. With c =
        // 7 and ten lines, i runs from 8 to -1: 7 to 3 are shown, the rest hidden.
        int i = c + 1 - int(j);
        if (engine::SceneObject* line = GetLine(i)) line->SetActive(i >= 0 && i <= c && i > c - 5);
    }
}

}  // namespace QXPackage::Vorlane
