// The options menu: music and sound effects on or off, the detailed-battle
// switch (which stays off), the team-colour picker, and the way to the language
// menu, the inquiry form and the game-services screen. The options are stored
// when the menu is hidden.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class UITeamColorSelect;

class MenuOption : public MenuWithTween<MenuOption>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuOption";

    engine::Ref<engine::SceneObject> _oBgm;
    engine::Ref<engine::SceneObject> _oEff;
    engine::Ref<engine::SceneObject> _oDetailedBattle;
    engine::Ref<engine::Text> _tLanguage;
    engine::Ref<UITeamColorSelect> _uiColorSelect;
    engine::Ref<engine::Image> _iTeamColor;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    void OnButtonToggleBgm();
    void OnButtonToggleEffect();
    void OnButtonToggleDetailedBattleScene();
    void OnButtonColorSelect();
    void OnButtonInquiry();
    void OnButtonGpg();
    void OnButtonLangage();
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuOption>::Fields(v);
        v("_oBgm", _oBgm);
        v("_oEff", _oEff);
        v("_oDetailedBattle", _oDetailedBattle);
        v("_tLanguage", _tLanguage);
        v("_uiColorSelect", _uiColorSelect);
        v("_iTeamColor", _iTeamColor);
    }

private:
    bool PickerOpen() const;
};

}  // namespace QXPackage::Vorlane
