/*
 * Hands each stable model loaded from "Model" to its virtual Init, which keeps the authored copy.
 */
#include "framework/ModelStable.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace QXPackage {

void ModelStable<void>::OnLoad() {
    for (auto& model : engine::Resources::LoadAll<ModelStable<>>("Model")) model->Init();
}

ENGINE_REFLECT(ModelStable<>) {}

}  // namespace QXPackage
