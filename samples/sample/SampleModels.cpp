// Registers the sample data models with the start-up loads.
#include "engine/reflect/TypeRegistry.h"
#include "samples/sample/SampleAppModel.h"
#include "samples/sample/SampleDataOnScene.h"
#include "samples/sample/SampleFoodListModel.h"
#include "samples/sample/SampleGameDataStable.h"
#include "samples/sample/SampleItemListModel.h"

// Each block here records only the model's base type; no fields are listed.
ENGINE_REFLECT(SampleDataOnScene) {
    type.BaseType<ModelOnScene<>>();
}
ENGINE_REFLECT(SampleAppModel) {
    type.BaseType<QXPackage::Model<>>();
}
ENGINE_REFLECT(SampleGameDataStable) {
    type.BaseType<QXPackage::ModelStable<>>();
}
// The two list models share one base, ModelList with its default arguments, so they register alike
// and differ only in their own type.
ENGINE_REFLECT(SampleFoodListModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
ENGINE_REFLECT(SampleItemListModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
