// Sample of the tab switchers: three tabs (images, numbers, positions) follow
// a curve over the seconds since the sample started, scaled to the number of
// tabs; an index past the end is reported by the number tab's out-of-range event.
#pragma once

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "framework/ui/Tab.h"

namespace QXPackage::Sample {

class SampleMenuTab : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuTab";

    engine::Ref<Tab> imgTab;
    engine::Ref<Tab> numTab;
    engine::Ref<Tab> posTab;
    engine::AnimationCurve tabCurve;
    float startTime = 0;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("imgTab", imgTab);
        v("numTab", numTab);
        v("posTab", posTab);
        v("tabCurve", tabCurve);
    }

private:
    void OutRange();
};

}  // namespace QXPackage::Sample
