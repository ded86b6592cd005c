// A row of the sample food table: a name key and a picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/ModelList.h"

class SampleFoodListModel : public QXPackage::ModelList<SampleFoodListModel> {
public:
    static constexpr std::string_view ClassName = "SampleFoodListModel";
    std::string FoodNameID;
    std::shared_ptr<engine::Sprite> spr;

    template <class V>
    void Fields(V& v) {
        ModelList<SampleFoodListModel>::Fields(v);
        v("FoodNameID", FoodNameID);
        v("spr", spr);
    }
};
