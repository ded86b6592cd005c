/*
 * Places a marker over a world transform. Init stores the cameras and target, measures the canvas
 * and places the marker; OnUpdate then repeats Follow, which takes the position from GetAnchorPos,
 * toggles _oInfo and may resize the marker. The canvas is measured in Init and not in OnUpdate, so
 * panelRect must be set before Init, and a resized canvas needs another Init.
 */
#include "game/screens/battle/UITrailToObject.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameDebug.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

namespace {

// The size of the canvas a rect lies on, in canvas units.
glm::vec2 CanvasSize(const engine::RectTransform* rect) {
    if (!rect) return {0, 0};
    engine::Canvas* canvas = rect->rootCanvas();
    auto* canvasRect = canvas ? canvas->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (canvasRect) return canvasRect->size();
    // Without a canvas rectangle, pixels are divided by the scale: 1920 pixels at scale 2 give 960
    // units.
    float scale = rect->canvasScale();
    if (scale <= 0) scale = 1;
    return glm::vec2(float(engine::Application::screenWidth()), float(engine::Application::screenHeight())) /
           scale;
}

}  // namespace

void UITrailToObject::Init(engine::Transform* target, engine::Camera* main, engine::Camera* ui) {
    _mainCam = main;
    _uiCam = ui;
    _target = target;
    // The menu panel, when the scene has one, gives the canvas; else the marker's own canvas does.
    _originalTarget = nullptr;
    if (target) {
        auto* mover = target->sceneObject()->GetComponent<GridMover>();
        // For a mover with a model, the model's visibility decides the marker's, since it can be
        // inactive while the mover's own object stays active.
        _originalTarget = mover && mover->_model ? mover->_model.get() : target->sceneObject();
    }
    if (!_tr) _tr = sceneObject()->GetComponent<engine::RectTransform>();
    _screenSize = CanvasSize(panelRect ? panelRect.get() : _tr.get());
    _screenLimitSize = _screenSize * 0.5f - glm::vec2(kScreenEdge);
    Follow();
}

glm::vec2 UITrailToObject::GetAnchorPos(const glm::vec3& worldPos, bool& isOutBound) const {
    isOutBound = false;
    if (!_mainCam) return {0, 0};
    glm::vec3 screen = _mainCam->WorldToScreenPoint(worldPos);
    glm::vec2 size = _uiCam ? _uiCam->TargetSize() : _mainCam->TargetSize();
    glm::vec4 vp = _uiCam ? _uiCam->viewport : glm::vec4(0, 0, 1, 1);
    // Pixels become a share of the render target, then of the viewport: 960 of 1920 is 0.5, which
    // in a viewport starting at 0.25 and 0.5 wide is again 0.5. The checks avoid dividing by zero.
    float vx = size.x > 0 && vp.z != 0 ? (screen.x / size.x - vp.x) / vp.z : 0;
    float vy = size.y > 0 && vp.w != 0 ? (screen.y / size.y - vp.y) / vp.w : 0;
    // Behind the camera the projection comes out mirrored.
    if (screen.z < 0) {
        vx = -vx;
        vy = -vy;
    }
    glm::vec2 panel = panelRect ? panelRect->anchoredPosition : glm::vec2(0);
    // Subtracting 0.5 puts the origin at the centre: 0.75 on a canvas 1000 wide gives 250, less
    // the panel's own offset.
    glm::vec2 pos((vx - 0.5f) * _screenSize.x - panel.x, (vy - 0.5f) * _screenSize.y - panel.y);
    isOutBound = std::abs(pos.x) > _screenLimitSize.x || std::abs(pos.y) > _screenLimitSize.y;
    return pos;
}

void UITrailToObject::DoOnEnable() {
    if (!_tr) _tr = sceneObject()->GetComponent<engine::RectTransform>();
    _safeArea = engine::Application::safeArea();
    _safeAreaUpdateTime = 0;
}

void UITrailToObject::OnUpdate(float deltaTime, float, float, float) {
    if (!_target) return;
    _safeAreaUpdateTime += deltaTime;
    if (_safeAreaUpdateTime >= kSafeAreaInterval) {
        _safeAreaUpdateTime = 0;
        _safeArea = engine::Application::safeArea();
    }
    Follow();
}

void UITrailToObject::Follow() {
    if (!_target || !_tr) return;
    bool outBound = false;
    _tr->anchoredPosition = GetAnchorPos(_target->position(), outBound);
    auto debug = GameDebug::Instance();
    bool showHidden = debug && debug->_showUIInfo;
    // The debug switch reveals markers of inactive objects, but not those out of bounds.
    bool hidden = outBound || (!showHidden && (!_originalTarget || !_originalTarget->activeInHierarchy()));
    if (_oInfo) _oInfo->SetActive(!hidden);
    if (hidden || !_useSizeAdjustable || !_mainCam) return;
    // The curve turns the field of view into a blend: widths 100 and 200 with t 0.25 give 125.
    float t = std::clamp(_sizeCurve.Evaluate(_mainCam->fieldOfView), 0.0f, 1.0f);
    _tr->sizeDelta = _size1 + (_size2 - _size1) * t;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UITrailToObject) {
    type.BaseType<QXPackage::UpdatableBehaviour>();
}
