// The object pool of a layout list: free elements wait under poolAnchor and are
// reused before new copies of the template are made.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/TransformExtension.h"

namespace QXPackage {

class UISpawnPool {
public:
    static constexpr std::string_view ClassName = "QXPackage.UISpawnPool";

    engine::Ref<engine::Transform> poolAnchor;

    template <class T>
    T* Spawn(const T* original, engine::Transform* parent, glm::vec2 anchoredPosition = glm::vec2(0.0f)) {
        T* element = nullptr;
        if (poolAnchor)
            for (auto* child : poolAnchor->children())
                if (T* t = child->sceneObject()->template GetComponent<T>()) {
                    element = t;
                    break;
                }
        if (!element && original) element = engine::Instantiate(original, parent);
        if (!element) return nullptr;
        if (auto* rect = element->sceneObject()->template GetComponent<engine::RectTransform>())
            TransformExtension::SetParentAndAnchoredPos(rect, parent, anchoredPosition);
        else
            element->transform()->SetParent(parent, false);
        element->sceneObject()->SetActive(true);
        return element;
    }
    // Back under the pool anchor; the element stays active.
    void Despawn(engine::Transform* t) {
        if (t && poolAnchor) t->SetParent(poolAnchor.get(), false);
    }

    template <class V>
    void Fields(V& v) {
        v("poolAnchor", poolAnchor);
    }
};

}  // namespace QXPackage
