// The battle scene's hand controls: a tap on the battle plane sends the
// selected ship to that point (shown by a marker with a line back to the ship);
// keys 1 to 4 select the attacking ships of slots 1, 2, 3 and 0 and the camera
// follows the selected one; key 5 switches to the top view.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace QXPackage::Vorlane {

class Agent;
class CameraController;

class ActionController : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ActionController";

    static ActionController* Instance() { return _instance.get(); }

    engine::Ref<engine::BoxCollider> meshCollider;
    engine::Ref<CameraController> cam;
    engine::Ref<engine::SceneObject> point;
    engine::Ref<engine::Transform> markerTF;
    engine::Ref<engine::SpriteRenderer> markerRD;
    engine::Ref<Agent> ship;
    int32_t selectNumber = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void SelectPoint(int num);
    void ScreenToWorld();
    void EndPosition();

    template <class V>
    void Fields(V& v) {
        v("meshCollider", meshCollider);
        v("cam", cam);
        v("point", point);
        v("markerTF", markerTF);
        v("markerRD", markerRD);
    }

private:
    static inline engine::Ref<ActionController> _instance;
};

}  // namespace QXPackage::Vorlane
