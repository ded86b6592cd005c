/*
 * Fills a list cell from a planet and passes taps on to the list that owns the cell. The cell
 * shares ownership of the planet data but holds the data source as a plain pointer, which must
 * outlive its use here.
 */
#include "game/screens/battle/UIPlanetData.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/IScrollDataSource.h"
#include "game/data/PlanetData.h"
#include "game/data/PlanetModel.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIPlanetData) {
    type.Method("OnButtonSelect", &UIPlanetData::OnButtonSelect);
}

void UIPlanetData::Init(std::shared_ptr<PlanetData> data, int index, IScrollDataSource* dataSource) {
    _data = std::move(data);
    _index = index;
    _dataSource = dataSource;
    // Type and number pick the table row, and the model number then picks the picture within it.
    auto row = _data ? PlanetModel::GetPlanet(_data->_type, _data->_typeNo) : nullptr;
    if (_icon) {
        _icon->sprite = row ? row->GetIcon(_data->_modelNo) : nullptr;
        _icon->setEnabled(_icon->sprite != nullptr);  // no blank square where the table has no picture
    }
    if (_tName) _tName->SetText(_data ? _data->Name() : "");
}

void UIPlanetData::OnButtonSelect() {
    if (_dataSource) _dataSource->CellSelected(this);
}

}  // namespace QXPackage::Vorlane
