// The turn gauge: the turn of the turn limit as text and as a filled bar that
// changes colour at half and at 80 % of the limit, where a warning animation
// starts. A game without a turn limit shows an empty gauge.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class HexaPlayData;

class UITurnLimit : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UITurnLimit";

    engine::Ref<engine::Text> _tTrun;
    engine::Ref<engine::Image> _turnGauge;
    engine::Ref<engine::Image> _iconBg;
    std::vector<engine::Color> _colors;
    engine::Ref<engine::Behaviour> _compWarn;

    void OnEnable() override;
    void OnDisable() override;
    void OnTurnChange(int32_t turn);

    // The gauge's fill: turn / limit in floating point, 0 without a limit.
    static float Fill(int32_t turn, int32_t maxTurn);

    template <class V>
    void Fields(V& v) {
        v("_tTrun", _tTrun);
        v("_turnGauge", _turnGauge);
        v("_iconBg", _iconBg);
        v("_colors", _colors);
        v("_compWarn", _compWarn);
    }

private:
    std::shared_ptr<HexaPlayData> _game;
};

}  // namespace QXPackage::Vorlane
