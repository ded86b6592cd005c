// A canvas object of the tutorial menu layer: its direct children that are
// menus, found once at the first registration, in child order.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace QXPackage {

class Menu;

class TutorialMenuPanel : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TutorialMenuPanel";

    engine::Ref<engine::Canvas> usedCanvas;
    std::vector<engine::Ref<Menu>> menuPool;

    engine::Transform* _Tf();
    engine::RectTransform* _Rect() const;
    glm::vec2 _ScreenSize() const;
    glm::vec2 _CanvasSize() const;

    void OnEnable() override;
    void OnDisable() override;
    void Register();
    void PrepareMenu();

    engine::Transform* AttachTemplate(const engine::SceneObject* objectTemplate);
    template <class T>
    T* AttachTemplate(const engine::SceneObject* objectTemplate) {
        engine::Transform* t = AttachTemplate(objectTemplate);
        return t ? t->sceneObject()->GetComponent<T>() : nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("usedCanvas", usedCanvas);
    }

private:
    engine::Ref<engine::Transform> _tf;
};

}  // namespace QXPackage
