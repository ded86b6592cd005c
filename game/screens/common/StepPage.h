// Pages of a help sheet shown one after another: opening shows no page, each
// press of its button (OpenPage) shows the next tab of a tab switcher.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class StepPage : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.StepPage";
    TabSelectValue _state;
    int32_t _index = 0;

    void OnEnable() override;
    void OpenPage();

    template <class V>
    void Fields(V& v) {
        v("_state", _state);
        v("_index", _index);
    }
};

}  // namespace QXPackage::Vorlane
