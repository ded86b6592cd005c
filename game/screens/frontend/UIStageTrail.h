// One numbered dot of the stage map: cleared stages and the next one show their
// number in their colour, later ones are locked; the kept stage game is marked.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class UIStageTrail : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIStageTrail";

    // 0 reachable, 1 locked.
    TabSelectValue _state;
    engine::Ref<engine::Text> _tStageNum;
    engine::Ref<engine::SceneObject> _oSaved;
    engine::Ref<engine::Image> _iSlot;
    // 0 cleared, 1 next, 2 locked.
    std::vector<engine::Color> _colorState;

    void Init(int stageNum);

    template <class V>
    void Fields(V& v) {
        v("_state", _state);
        v("_tStageNum", _tStageNum);
        v("_oSaved", _oSaved);
        v("_iSlot", _iSlot);
        v("_colorState", _colorState);
    }
};

}  // namespace QXPackage::Vorlane
