// A cell of the warp target list: the planet's icon and name; a tap selects it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IScrollCell.h"

namespace QXPackage {
class IScrollDataSource;
}

namespace QXPackage::Vorlane {

class PlanetData;

class UIPlanetData : public engine::Behaviour, public IScrollCell {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIPlanetData";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    std::shared_ptr<PlanetData> _data;
    IScrollDataSource* _dataSource = nullptr;
    int _index = 0;

    void Init(std::shared_ptr<PlanetData> data, int index, IScrollDataSource* dataSource);
    void OnButtonSelect();

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_tName", _tName);
    }
};

}  // namespace QXPackage::Vorlane
