// One step of an opponent's build order: its kind and command, how many ships,
// whether a failure ends the slot's build work, and the star and gas the side
// must hold for the step to be tried (thresholds, not costs).
#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

struct BuildDetail {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BuildDetail";

    ComCategory _category = ComCategory::None;
    CommandType _command = CommandType::None;
    int32_t _amount = 1;
    bool _isRequired = false;
    int32_t _star = 0;
    int32_t _gas = 0;
    bool _isNew = false;  // a ship step builds _amount new ships whatever the side has

    BuildDetail() = default;
    BuildDetail(ComCategory cate, CommandType comm) : _category(cate), _command(comm) {}

    template <class V>
    void Fields(V& v) {
        v("_category", _category);
        v("_command", _command);
        v("_amount", _amount);
        v("_isRequired", _isRequired);
        v("_star", _star);
        v("_gas", _gas);
        v("_isNew", _isNew);
    }
};

}  // namespace QXPackage::Vorlane
