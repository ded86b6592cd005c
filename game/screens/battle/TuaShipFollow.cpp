/*
 * Places a UI pointer over a unit in the world. OnEnable caches the camera, canvas size and safe
 * area, Next shows the pointer if there is a target, LateUpdate moves it every frame and Close
 * hides it. Subclasses change what is followed by overriding FindTarget.
 */
#include "game/screens/battle/TuaShipFollow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuPanel.h"
#include "framework/ui/TuaUIFollow.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/screens/battle/MenuCamControl.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(TuaShipFollow) {}

engine::SceneObject* TuaShipFollow::FindTarget() const {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(_teamId) : nullptr;
    if (!side || side->_unitList.empty() || !side->_unitList[0]) return nullptr;
    return side->_unitList[0]->sceneObject();
}

void TuaShipFollow::ShowPointer(bool on) {
    if (_followUI) _followUI->sceneObject()->SetActive(on);
}

void TuaShipFollow::OnEnable() {
    if (!UserData::Instance) return;
    _safeArea = engine::Application::safeArea();
    _mainCam = engine::Camera::main();
    MenuManager* menus = MenuManager::Instance();
    if (menus && menus->mainMenuPanel) screenArea = menus->mainMenuPanel->_CanvasSize();
    // The camera is focused only when this call finds the target, so enabling the step again with
    // a live target leaves the view alone.
    if (!_target) {
        _target = FindTarget();
        if (_target)
            if (auto* mover = _target->GetComponent<GridMover>())
                if (MenuCamControl* cam = MenuCamControl::Instance())
                    cam->FocusCamToPoint(mover->_currentGrid);
    }
}

void TuaShipFollow::Next(EndCallback endCallback) {
    // A second try, for a unit that did not exist yet when the step was enabled; this one does not
    // move the camera.
    if (!_target) _target = FindTarget();
    ShowPointer(bool(_target));
    Report(endCallback);
}

void TuaShipFollow::Close() {
    engine::Log::Info("close ");
    ShowPointer(false);
}

void TuaShipFollow::LateUpdate() {
    if (!_target || !_followUI || !_mainCam) return;
    engine::Camera* cam = _mainCam.get();
    glm::vec3 screen = cam->WorldToScreenPoint(_target->transform()->position() + _offset);
    glm::vec2 size = cam->TargetSize();
    // Guards the divisions below against a target without a size.
    if (size.x <= 0 || size.y <= 0) return;
    // Pixels become fractions of the camera target: x 960 on a width of 1920 gives 0.5.
    // PointerPosition then works from the fraction, the canvas size and the safe area.
    glm::vec2 viewport{screen.x / size.x, screen.y / size.y};
    _followUI->anchoredPosition = TuaUIFollow::PointerPosition(viewport, screenArea, _safeArea);
}

}  // namespace QXPackage::Vorlane
