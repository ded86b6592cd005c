// A tutorial step that keeps a pointer over a named UI element, converted
// through the marker UI camera into the main menu panel's canvas. The pointer
// stays hidden while the element is not registered.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "framework/ui/TutorialAction.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace QXPackage {

class TuaUIFollow : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaUIFollow";

    std::string followUIName;
    engine::Ref<engine::RectTransform> moveTarget;
    glm::vec3 offset{0.0f};
    engine::Ref<engine::Camera> uiCam;
    glm::vec2 screenArea{0.0f};
    engine::Ref<engine::Transform> source;
    engine::SafeArea _safeArea;

    void OnEnable() override;
    void LateUpdate() override;
    void Next(EndCallback endCallback) override;
    void Close() override;

    // The anchored position that puts the pointer over a viewport point.
    static glm::vec2 PointerPosition(glm::vec2 viewport, glm::vec2 screenArea, const engine::SafeArea& safe);

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("followUIName", followUIName);
        v("moveTarget", moveTarget);
        v("offset", offset);
    }

private:
    void FindSource();
};

}  // namespace QXPackage
