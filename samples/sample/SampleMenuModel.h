// Sample of the data models: once a frame it shows the counters of the
// application, stable game and scene models and the rows of the food and item
// tables, then counts each model's two counters up by one.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "samples/sample/SampleAppModel.h"
#include "samples/sample/SampleDataOnScene.h"
#include "samples/sample/SampleGameDataStable.h"

namespace QXPackage::Sample {

class SampleMenuModel : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuModel";

    engine::Ref<engine::Text> appText;
    engine::Ref<engine::Text> gameText;
    engine::Ref<engine::Text> dataText;
    engine::Ref<engine::Text> foodText;
    engine::Ref<engine::Text> itemText;
    std::shared_ptr<SampleAppModel> appModel;
    std::shared_ptr<SampleGameDataStable> gameModel;
    engine::Ref<SampleDataOnScene> dataModel;

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("appText", appText);
        v("gameText", gameText);
        v("dataText", dataText);
        v("foodText", foodText);
        v("itemText", itemText);
    }
};

}  // namespace QXPackage::Sample
