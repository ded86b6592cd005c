// The screen of the planet-module drag prototype with its fixed texts: at
// first "+3" and "행성모듈 22/40" with every slot empty; the key S (or
// OnDragFix) shows the fixed state "+8", "행성모듈 26/40" and fills the slots.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "samples/prototypes/UICellState.h"

class MenuPlanetModule : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "MenuPlanetModule";

    engine::Ref<engine::Text> _tFe;
    engine::Ref<engine::Text> _tModule;
    engine::Ref<engine::SceneObject> _oDragFix;
    std::vector<engine::Ref<UICellState>> _cellState;

    void OnEnable() override;
    void Update() override;
    void OnDragFix();

    template <class V>
    void Fields(V& v) {
        v("_tFe", _tFe);
        v("_tModule", _tModule);
        v("_oDragFix", _oDragFix);
        v("_cellState", _cellState);
    }

private:
    void SetCells(int state);
};
