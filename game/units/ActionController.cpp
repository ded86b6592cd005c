/*
 * Turns the mouse and number keys into orders for one selected ship. Start selects slot 0,
 * SelectPoint changes the selection and points the camera at it, and ScreenToWorld turns a click
 * into a point on the battle plane, stored on the ship and passed to its AI. Since the point and
 * state live on the ship, the marker can be put back when the selection returns to it.
 */
#include "game/units/ActionController.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/units/Agent.h"
#include "game/units/CameraController.h"
#include "game/units/Ship.h"
#include "game/units/ShipAI.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {
namespace {

void Show(engine::SceneObject* marker, bool on) {
    if (marker) marker->SetActive(on);
}

}  // namespace

void ActionController::Awake() {
    _instance = this;
}

void ActionController::Start() {
    Show(point.get(), false);
    auto* controller = GameController::Instance();
    if (controller && !controller->_playerList.empty()) ship = controller->_playerList[0].get();
    if (cam && ship) cam->_target = ship->transform();
}

void ActionController::Update() {
    // Clicks come before the keys, so a click in the same frame as a key goes to the ship selected
    // until then.
    if (engine::Input::GetMouseButtonDown(0)) ScreenToWorld();
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha4))
        SelectPoint(0);
    else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1))
        SelectPoint(1);
    else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2))
        SelectPoint(2);
    else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha3))
        SelectPoint(3);
    else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha5) && cam)
        cam->TopView();
    if (point && point->activeSelf() && markerTF && ship) {
        glm::vec3 to = ship->transform()->position();
        markerTF->LookAt(to);
        glm::vec3 s = markerTF->localScale();
        // After LookAt the z axis points at the ship, so a z scale equal to the distance makes a
        // line of length 1 reach it.
        markerTF->setLocalScale({s.x, s.y, glm::distance(markerTF->position(), to)});
    }
}

void ActionController::ScreenToWorld() {
    auto* camera = engine::Camera::main();
    if (!camera || !meshCollider || !ship) return;
    engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // The ray can also meet colliders in front of the plane; these are skipped so that they don't
    // block the click.
    for (auto& hit : engine::Physics::RaycastAll(ray.origin, ray.direction, 1000)) {
        if (hit.collider != meshCollider.get()) continue;
        if (point) {
            point->SetActive(true);
            point->transform()->setPosition(hit.point);
        }
        ship->_pointPos = hit.point;
        ship->_state = 1;
        ship->_isControll = true;
        // The ship flies there at its height.
        if (auto* s = dynamic_cast<Ship*>(ship.get()); s && s->_aiInput) s->_aiInput->MoveToVer2(hit.point);
        return;
    }
}

void ActionController::SelectPoint(int num) {
    auto* controller = GameController::Instance();
    if (!controller || num < 0 || size_t(num) >= controller->_playerList.size()) return;
    Agent* next = controller->_playerList[size_t(num)].get();
    if (!next) return;  // that ship is gone
    ship = next;
    if (cam) cam->_target = ship->transform();
    // In other states the ship's stored point isn't shown, so the marker hides instead of jumping
    // there.
    bool moving = ship->_state == 1 || ship->_state == 2;
    if (point) {
        Show(point.get(), moving);
        if (moving) point->transform()->setPosition(ship->_pointPos);
    }
}

void ActionController::EndPosition() {
    Show(point.get(), false);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ActionController) {}
