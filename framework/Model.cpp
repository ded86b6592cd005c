/*
 * Hands each single model loaded from "Model" to its virtual Init, which does the registering.
 */
#include "framework/Model.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace QXPackage {

void Model<void>::OnLoad() {
    for (auto& model : engine::Resources::LoadAll<Model<>>("Model")) model->Init();
}

ENGINE_REFLECT(Model<>) {}

}  // namespace QXPackage
