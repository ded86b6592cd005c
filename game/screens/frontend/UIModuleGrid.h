// A design's module grid: one cell per grid position (row by row), the fitted
// modules' icons, the net energy with its gauge and warnings, and the stats
// and production cost the modules add. It redraws on every module change. A
// grid shorter than its view does not scroll and its modules are picked up by
// movement in any direction; a taller one scrolls vertically and picks up by
// sideways movement.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Range.h"
#include "game/screens/common/RichTextSlot.h"
#include "game/screens/frontend/UIModuleSlot.h"

namespace QXPackage::Vorlane {

class UnitData;

class UIModuleGrid : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIModuleGrid";

    static constexpr engine::Color kNormal{0.2f, 0.4f, 1, 1};
    static constexpr engine::Color kWarning{1, 0.2f, 0.5f, 1};

    std::vector<engine::Ref<UIModuleSlot>> _slot;
    std::shared_ptr<UnitData> _data;
    glm::ivec2 _size{0, 0};
    glm::vec2 _elementSize{0, 0};
    glm::vec2 _interval{0, 0};
    engine::Ref<engine::ScrollRect> _gridScroll;
    bool _fitFrame = false;
    engine::Ref<engine::Text> _tModuleContents;
    engine::Ref<engine::Text> _tAddedCost;
    RichTextSlot _tTotalPower;
    engine::Ref<engine::Image> _iTotalPowerBg;
    engine::Ref<engine::SceneObject> _oPowerWarn;
    engine::Ref<engine::Image> _iPowerGauge;
    Range _rangePowerGauge;
    engine::Ref<engine::Text> _tPowerDetail;
    engine::Ref<engine::Image> _iPower;
    bool _isInited = false;
    bool _initPos = false;

    // The net energy as the total shows it: "+3", "-2", and nothing for 0.
    static std::string NetEnergyText(float energy);

    void OnDisable() override;
    void Init(std::shared_ptr<UnitData> data);
    void UpdateUI();

    template <class V>
    void Fields(V& v) {
        v("_slot", _slot);
        v("_elementSize", _elementSize);
        v("_interval", _interval);
        v("_gridScroll", _gridScroll);
        v("_fitFrame", _fitFrame);
        v("_tModuleContents", _tModuleContents);
        v("_tAddedCost", _tAddedCost);
        v("_tTotalPower", _tTotalPower);
        v("_iTotalPowerBg", _iTotalPowerBg);
        v("_oPowerWarn", _oPowerWarn);
        v("_iPowerGauge", _iPowerGauge);
        v("_rangePowerGauge", _rangePowerGauge);
        v("_tPowerDetail", _tPowerDetail);
        v("_iPower", _iPower);
    }

private:
    void OnModuleListChange(UnitData* design);
    void UpdateTexts();
    void UpdateCells();
    void UpdateScroll();
};

}  // namespace QXPackage::Vorlane
