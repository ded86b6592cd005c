// Comic pages: the pages of a tab set shown one after another, each for its
// time or until skipped, with a transition effect between them; after the
// last page the scene graph is sent "NEXT" and the comic closes. A comic
// hidden early stops and sends nothing more.
#pragma once

#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class MenuToon : public MenuImmediatly<MenuToon>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuToon";

    TabSelectValue _page;
    std::vector<float> _pageDuration;
    engine::Ref<engine::SceneObject> _oTransition;
    bool _skipFlag = false;
    float _transitionTime = 1;
    float _pageInterval = 5;

    void OnEnable() override;
    void OnDisable() override;
    void OnButtonSkipPage();
    void OnBackEvent() override;
    void CloseMenu();

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuToon>::Fields(v);
        v("_page", _page);
        v("_pageDuration", _pageDuration);
        v("_oTransition", _oTransition);
        v("_transitionTime", _transitionTime);
        v("_pageInterval", _pageInterval);
    }

private:
    engine::Routine Page();
    engine::RoutineHandle _routine;
};

}  // namespace QXPackage::Vorlane
