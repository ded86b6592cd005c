// A tutorial step that pins a pointer over the first unit of a team and keeps
// it there as the unit or the camera moves. A team without units shows no
// pointer.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "framework/ui/TutorialAction.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace QXPackage::Vorlane {

class TuaShipFollow : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TuaShipFollow";

    int _teamId = 0;
    engine::Ref<engine::RectTransform> _followUI;
    glm::vec3 _offset{0.0f};
    engine::Ref<engine::Camera> _mainCam;
    glm::vec2 screenArea{0.0f};
    engine::Ref<engine::SceneObject> _target;
    engine::SafeArea _safeArea;

    void OnEnable() override;
    void LateUpdate() override;
    void Next(EndCallback endCallback) override;
    void Close() override;

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("_teamId", _teamId);
        v("_followUI", _followUI);
        v("_offset", _offset);
    }

protected:
    // The unit to follow: the team's first unit (the flagship for TuaWardenFollow).
    virtual engine::SceneObject* FindTarget() const;
    void ShowPointer(bool on);
};

}  // namespace QXPackage::Vorlane
