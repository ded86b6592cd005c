// One ship module (id "md_{type}_{no}"): its footprint on a design's module grid,
// shop price, the ship types it fits (none listed: every type) and its stat changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Cost.h"
#include "framework/ModelList.h"
#include "game/data/GameEnums.h"
#include "game/data/ModuleContents.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class ModuleData;

class ModuleModel : public ModelList<ModuleModel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModuleModel";

    std::string _explanation;
    ModuleType _type = ModuleType::None;
    int32_t _no = 0;
    Point _size;  // footprint: x columns, y rows
    Cost _cost;
    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<engine::Sprite> _iconInstall;
    int32_t _effect = 0;  // designer value no rule reads
    std::vector<ShipType> _unitType;
    ModuleContents _contents;

    static std::string MakeId(ModuleType type, int32_t no);
    static std::shared_ptr<ModuleModel> GetModule(ModuleType type, int32_t no);

    std::string GetName() const;
    // The stat text of the contents, items separated by a blank.
    std::string GetDesc() const;
    // The localised description, then the stat text in a larger size.
    std::string GetDescFull() const;
    // "uArea-2" for a 1 x 2 footprint, "uArea-4" for 2 x 2, "uArea-1" otherwise.
    std::shared_ptr<engine::Sprite> GetAreaIcon() const;

    bool IsComapatible(ShipType type) const;
    // The rows that fit the type, in table order.
    static std::vector<std::shared_ptr<ModuleModel>> GetModuleCompatibleList(ShipType type);
    // A new module record of this row with its origin at (x, y), not fitted yet.
    std::shared_ptr<ModuleData> MakeData(int32_t x, int32_t y) const;
    // Sort key of a module kind in the hangar lists.
    static int32_t ModuleTypeOrder(ModuleType type);

    void IconCopyToInstallIcon() { _iconInstall = _icon; }

    template <class V>
    void Fields(V& v) {
        ModelList<ModuleModel>::Fields(v);
        v("_explanation", _explanation);
        v("_type", _type);
        v("_no", _no);
        v("_size", _size);
        v("_cost", _cost);
        v("_icon", _icon);
        v("_iconInstall", _iconInstall);
        v("_effect", _effect);
        v("_unitType", _unitType);
        v("_contents", _contents);
    }
};

}  // namespace QXPackage::Vorlane
