// Reading a loaded engine object as the type a caller asks for: a template as
// its scene object (or as a component on its root), an asset as a shared handle
// of its class. Used by the loaders by name (Res, ObjectDictionary).
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeName.h"
#include "engine/resources/LoadedObject.h"

namespace QXPackage {

template <class T>
struct LoadedCast {
    static constexpr bool isTemplate = std::is_base_of_v<engine::SceneObject, T>;
    static constexpr bool isComponent = std::is_base_of_v<engine::Component, T>;
    using Result = std::conditional_t<isTemplate || isComponent, T*, std::shared_ptr<T>>;

    // The object as a T; none when it is none or not a T.
    static Result From(const engine::LoadedObject& o) {
        if constexpr (isTemplate) {
            return dynamic_cast<T*>(o.AsTemplate());
        } else if constexpr (isComponent) {
            engine::SceneObject* root = o.AsTemplate();
            return root ? root->GetComponent<T>() : nullptr;
        } else {
            return o.template AsAsset<T>();
        }
    }
    // The type name for a typed resource load ("" loads any kind).
    static std::string TypeName() {
        if constexpr (isTemplate || isComponent)
            return "engine.SceneObject";
        else if constexpr (engine::HasClassName<T>)
            return std::string(T::ClassName);
        else
            return "";
    }
};

template <class T>
using Loaded = typename LoadedCast<T>::Result;

}  // namespace QXPackage
