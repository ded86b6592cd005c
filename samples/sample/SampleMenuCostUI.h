// Sample of the cost labels: four costs, each shown by a label and a
// world-text label when the sample starts.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/Cost.h"
#include "framework/CostText.h"
#include "framework/CostTextMesh.h"

namespace QXPackage::Sample {

class SampleMenuCostUI : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuCostUI";

    Cost cost, cost2, cost3, cost4;
    CostText costText, costText2, costText3, costText4;
    CostTextMesh costTextMesh, costTextMesh2, costTextMesh3, costTextMesh4;

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("cost", cost);
        v("cost2", cost2);
        v("cost3", cost3);
        v("cost4", cost4);
        v("costText", costText);
        v("costText2", costText2);
        v("costText3", costText3);
        v("costText4", costText4);
        v("costTextMesh", costTextMesh);
        v("costTextMesh2", costTextMesh2);
        v("costTextMesh3", costTextMesh3);
        v("costTextMesh4", costTextMesh4);
    }
};

}  // namespace QXPackage::Sample
