// The tech tree of a game: the techs in columns by category, each node showing
// whether it is learned, learnable (with its cost) or locked. A tapped node
// opens its details in the tech modal, where it is learned. A tech set in
// _FocusTech before the menu opens is brought into view and marked once.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "game/screens/battle/ITechSelect.h"

namespace QXPackage::Vorlane {

class Tech;
class UITechCategory;
class UITechSlot;

class MenuTech : public MenuWithTween<MenuTech>, public ITechSelect, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuTech";

    static inline std::shared_ptr<Tech> _FocusTech;

    std::vector<engine::Ref<UITechCategory>> _techCategory;
    std::vector<engine::Ref<UITechSlot>> _techSlots;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::SceneObject> _oFocus;

    void OnEnable() override;
    void FocusToTech(std::shared_ptr<Tech> tech);
    void SelectTech(std::shared_ptr<Tech> tech) override;
    void CallbackTechLearn(std::shared_ptr<Tech> tech, bool confirm);
    void OnBackEvent() override;
    void CloseMenu();
    void GrabSlot();

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuTech>::Fields(v);
        v("_techCategory", _techCategory);
        v("_techSlots", _techSlots);
        v("_scroll", _scroll);
        v("_oFocus", _oFocus);
    }
};

}  // namespace QXPackage::Vorlane
