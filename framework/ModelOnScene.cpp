/*
 * Creates a scene object for each registered scene model class that has no live component yet.
 */
#include "framework/ModelOnScene.h"

#include "engine/reflect/TypeRegistry.h"

void ModelOnScene<void>::OnLoad() {
    auto live = engine::FindObjectsOfType<ModelOnScene<>>();
    for (const engine::TypeInfo* type : engine::TypeRegistry::All()) {
        if (!type->isComponent() || type->name() == ClassName || !type->IsA(std::string(ClassName))) continue;
        // A live component of a derived class counts as well.
        bool found = false;
        for (auto* c : live)
            if (c->typeInfo() && c->typeInfo()->IsA(type->name())) found = true;
        if (found) continue;
        const std::string& full = type->name();
        // A full name "A.B" gives the object name "[B]"; a name without a dot is used whole.
        std::string shortName = full.substr(full.rfind('.') == std::string::npos ? 0 : full.rfind('.') + 1);
        engine::SceneObject::Create("[" + shortName + "]")->AddComponent(*type);
    }
}

ENGINE_REFLECT(ModelOnScene<>) {}
