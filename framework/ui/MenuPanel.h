// A canvas layer under which menus live. The menu manager places new menus
// under its main panel (or the modal panel for dialogs) and switches whole
// layers on and off through their canvases.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage {

class MenuPanel : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuPanel";

    engine::Ref<engine::Canvas> usedCanvas;

    engine::Transform* _Tf() const { return transform(); }
    engine::RectTransform* _Rect() const { return GetComponent<engine::RectTransform>(); }
    engine::RectTransform* _UsedCanvasRect() const {
        return usedCanvas ? usedCanvas->GetComponent<engine::RectTransform>() : nullptr;
    }
    // The canvas rectangle's size in UI units, and that size times the canvas's local scale.
    glm::vec2 _CanvasSize() const;
    glm::vec2 _ScreenSize() const;

    // Copies the template under the panel (the copy keeps the template's name).
    engine::Transform* AttachTemplate(const engine::SceneObject* objectTemplate);
    template <class T>
    T* AttachTemplateAndGet(const engine::SceneObject* objectTemplate) {
        engine::Transform* t = AttachTemplate(objectTemplate);
        return t ? t->sceneObject()->GetComponent<T>() : nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("usedCanvas", usedCanvas);
    }
};

}  // namespace QXPackage
