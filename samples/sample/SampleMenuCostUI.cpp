/*
 * Hands four costs to their labels once, in Start; a cost changed later is not passed on by this
 * code.
 */
#include "samples/sample/SampleMenuCostUI.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuCostUI) {}

void SampleMenuCostUI::Start() {
    // The three arrays must keep the same order, as one index links a cost to both its labels.
    const Cost* costs[] = {&cost, &cost2, &cost3, &cost4};
    CostText* texts[] = {&costText, &costText2, &costText3, &costText4};
    CostTextMesh* meshes[] = {&costTextMesh, &costTextMesh2, &costTextMesh3, &costTextMesh4};
    for (int i = 0; i < 4; ++i) {
        texts[i]->SetCost(*costs[i]);
        meshes[i]->SetCost(*costs[i]);
    }
}

}  // namespace QXPackage::Sample
