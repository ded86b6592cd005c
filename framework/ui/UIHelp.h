// A help panel of pages with next and previous buttons and an optional page
// indicator; in circular mode the pages wrap round.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/TabPosVectorValue.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage {

class UIHelp : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.UIHelp";

    TabSelectValue pageTab;
    bool useIndicatorTab = false;
    TabPosVectorValue indicatorTab;
    bool circularMode = false;
    int currentPage = 0;
    engine::Ref<engine::SceneObject> _btnNext;
    engine::Ref<engine::SceneObject> _btnPrev;

    void OnEnable() override;
    void OnButtonNext();
    void OnButtonPrev();
    void UpdateUI();

    template <class V>
    void Fields(V& v) {
        v("pageTab", pageTab);
        v("useIndicatorTab", useIndicatorTab);
        v("indicatorTab", indicatorTab);
        v("circularMode", circularMode);
        v("_btnNext", _btnNext);
        v("_btnPrev", _btnPrev);
    }
};

}  // namespace QXPackage
