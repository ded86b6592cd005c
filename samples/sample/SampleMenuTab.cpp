/*
 * Drives three tab switchers from one curve, with the number tab setting the scale for all three;
 * without it nothing is selected.
 */
#include "samples/sample/SampleMenuTab.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuTab) {}

void SampleMenuTab::Start() {
    startTime = engine::Time::time();
    if (numTab) numTab->OutRangeCallback += {this, &SampleMenuTab::OutRange};
}

void SampleMenuTab::OnDestroy() {
    // Undoes the hook from Start so that the event does not call a destroyed component.
    if (numTab) numTab->OutRangeCallback -= {this, &SampleMenuTab::OutRange};
}

void SampleMenuTab::OutRange() {
    engine::Log::Info("outRange : " + std::to_string(engine::Time::time()));
}

void SampleMenuTab::Update() {
    if (!numTab) return;
    const float t = tabCurve.Evaluate(engine::Time::time() - startTime);
    // With 4 tabs a curve value of 0.5 gives index 2, while 1.0 gives 4, one past the last index.
    const int n = int(std::floor(t * float(numTab->GetLength())));
    for (Tab* tab : {imgTab.get(), numTab.get(), posTab.get()})
        if (tab) tab->Select(n);
}

}  // namespace QXPackage::Sample
