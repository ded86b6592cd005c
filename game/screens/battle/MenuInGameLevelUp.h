// The level-up menu of a planet of the player: the new level over the planet's
// showcase and the options drawn for it, one slot each (slots beyond the
// options are hidden). The first option chosen is applied and the menu leaves
// with "BACK"; taps before it stands open, or after a choice, do nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/ui/MenuWithAnimator.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class PlanetData;
class PlanetLevel;
class UISlotLvUp;

class MenuInGameLevelUp : public MenuWithAnimator<MenuInGameLevelUp> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuInGameLevelUp";

    TabSelectValue _renderGridType;
    TabSelectValue _renderCentralState;
    std::vector<engine::Ref<UISlotLvUp>> _slotPlanetLv;
    engine::Ref<engine::Text> _tLevel;
    std::shared_ptr<PlanetData> _planetData;
    // An option of this opening has been applied.
    bool _chosen = false;

    void OnEnable() override;
    void Init(std::shared_ptr<PlanetData> data);
    void InitUI();
    void UpdateUI(const std::vector<std::shared_ptr<PlanetLevel>>& options);
    void CloseMenu();
    // Lets one option through per opening, and only while the menu stands open.
    bool TakeChoice();

    template <class V>
    void Fields(V& v) {
        MenuWithAnimator<MenuInGameLevelUp>::Fields(v);
        v("_renderGridType", _renderGridType);
        v("_renderCentralState", _renderCentralState);
        v("_slotPlanetLv", _slotPlanetLv);
        v("_tLevel", _tLevel);
    }
};

}  // namespace QXPackage::Vorlane
