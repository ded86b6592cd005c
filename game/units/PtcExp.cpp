#include "game/units/PtcExp.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleAttractor.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuPanel.h"

namespace QXPackage::Vorlane {

namespace {

// A stream's objects are not on a canvas: they stand at their anchored positions
// in the plane of the rig that the UI camera looks at, one unit a canvas unit.
void Place(engine::RectTransform* rect, glm::vec2 anchored) {
    if (!rect) return;
    rect->anchoredPosition = anchored;
    engine::Transform* t = rect->transform();
    t->setLocalPosition({anchored.x, anchored.y, t->localPosition().z});
}

engine::RectTransform* MainPanelRect() {
    auto* menus = MenuManager::Instance();
    if (!menus || !menus->mainMenuPanel) return nullptr;
    return menus->mainMenuPanel->sceneObject()->GetComponent<engine::RectTransform>();
}

}  // namespace

void PtcExp::Awake() {
    UpdatableSingletone<PtcExp>::Awake();
    HookArrivals();
}

// Each stream's attractor reports its arrivals to the stream.
void PtcExp::HookArrivals() {
    for (size_t i = 0; i < _pools.size(); ++i) {
        auto& pair = _pools[i];
        if (!pair._ptc) continue;
        auto* attractor = pair._ptc->sceneObject()->GetComponent<engine::ParticleAttractor>();
        if (!attractor) continue;
        attractor->onArrive = [this, i] {
            if (i < _pools.size()) _pools[i].OnEndParticle();
        };
    }
}

void PtcExp::DoOnEnable() {
    _scaleTarget = transform()->lossyScale().x;
    _mainCam = engine::Camera::main();
    FollowScreen();
}

// The map camera and the main panel may come up after the rig, and the canvas
// changes with the window: both are read again before the streams are placed.
void PtcExp::FollowScreen() {
    if (!_mainCam) _mainCam = engine::Camera::main();
    auto* menus = MenuManager::Instance();
    if (menus && menus->mainMenuPanel) _screenSize = menus->mainMenuPanel->_CanvasSize();
    // The UI camera shows the canvas's units one to one.
    if (_uiCam && _uiCam->orthographic && _screenSize.y > 0) _uiCam->orthographicSize = _screenSize.y / 2;
}

void PtcExp::EmitParticle(engine::Transform* source, engine::Transform* target, int num) {
    panelRect = MainPanelRect();
    if (_pools.empty()) return;
    int n = int(_pools.size());
    int start = _index < 0 || _index >= n ? 0 : _index;
    for (int k = 0; k < n; ++k) {
        int i = (start + k) % n;
        auto& pair = _pools[size_t(i)];
        if (pair._duration > 0) continue;
        _index = i;
        pair._source = source;
        pair._target = target;
        pair._emitRemain = num;
        pair._duration = _defaultDuration;
        return;
    }
}

void PtcExp::OnUpdate(float, float, float, float) {}

// After the updates and the frame's tweens, so that the ends stand where the
// camera that draws this frame shows their objects.
void PtcExp::OnLateUpdate(float deltaTime, float, float, float) {
    FollowScreen();
    for (auto& pair : _pools) {
        if (pair._duration <= 0) continue;
        if (!pair._source || !pair._target) {
            pair._duration = 0;
            continue;
        }
        bool out = false;
        glm::vec2 start = GetAnchorPos(pair._source->position(), out);
        glm::vec2 end = GetAnchorPos(pair._target->position(), out);
        Place(pair._ptcSource.get(), start);
        Place(pair._aEndPtc.get(), end);
        Place(pair._targetAttact.get(), start + (end - start) * _scaleTarget);
        if (pair._emitRemain > 0 && pair._duration < _defaultDuration * 0.99f) {
            if (pair._ptc) pair._ptc->Emit(1);
            pair._emitRemain -= 1;
        }
        pair._duration -= deltaTime;
    }
}

glm::vec2 PtcExp::GetAnchorPos(glm::vec3 worldPos, bool& isOutBound) {
    isOutBound = false;
    glm::vec2 v(0.5f);
    if (_mainCam && _uiCam) {
        glm::vec3 screen = _mainCam->WorldToScreenPoint(worldPos);
        glm::vec2 size = _uiCam->TargetSize();
        v = glm::vec2(size.x > 0 ? screen.x / size.x : 0, size.y > 0 ? screen.y / size.y : 0);
        if (screen.z < 0) v = -v;  // behind the camera
    }
    glm::vec2 panel(0);
    if (panelRect) panel = glm::vec2(panelRect->transform()->localPosition());
    return {(v.x - 0.5f) * _screenSize.x - panel.x, (v.y - 0.5f) * _screenSize.y - panel.y};
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PtcExp) {
    type.BaseType<QXPackage::UpdatableBehaviour>();
}
