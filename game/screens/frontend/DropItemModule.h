// A module grid cell as a drop target: a module row dropped here is fitted with
// its origin at this cell, a fitted module is moved here; whatever the new
// footprint covers is taken off first. A footprint that does not fit inside
// the grid does nothing. There is no energy, ownership or count check.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "game/screens/frontend/DropItem.h"

namespace QXPackage::Vorlane {

class ModuleData;
class ModuleModel;
class UnitData;

class DropItemModule : public DropItem {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.DropItemModule";

    engine::Ref<engine::SceneObject> _oDropActiveMark;
    engine::Ref<engine::SceneObject> _oDropDeactiveMark;

    void OnEnable() override;
    void OnDragItemRelease() override;
    void DropItemAction() override;

    void InsertModule(int x, int y, const ModuleModel& model);
    void MoveModule(int x, int y, const std::shared_ptr<ModuleData>& module);

    // The same two rules on any design (the editor's design is the current one).
    static bool InsertModule(UnitData& design, int x, int y, const ModuleModel& model);
    static bool MoveModule(UnitData& design, int x, int y, const std::shared_ptr<ModuleData>& module);

    template <class V>
    void Fields(V& v) {
        DropItem::Fields(v);
        v("_oDropActiveMark", _oDropActiveMark);
        v("_oDropDeactiveMark", _oDropDeactiveMark);
    }

private:
    void HideMarks();
};

}  // namespace QXPackage::Vorlane
