// A row of the sample item table: a name key and a picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/ModelList.h"

class SampleItemListModel : public QXPackage::ModelList<SampleItemListModel> {
public:
    static constexpr std::string_view ClassName = "SampleItemListModel";
    std::string itemNameID;
    std::shared_ptr<engine::Sprite> spr;

    template <class V>
    void Fields(V& v) {
        ModelList<SampleItemListModel>::Fields(v);
        v("itemNameID", itemNameID);
        v("spr", spr);
    }
};
