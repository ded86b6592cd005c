/*
 * Connects the tech nodes to the learning modal and can scroll to one tech when the menu opens.
 * OnEnable gives each node this menu as its parent; a chosen node comes back through SelectTech,
 * which opens ModalTechInfo with a callback into CallbackTechLearn, where the purchase is made.
 * The static _FocusTech carries a request from whoever opens the menu.
 */
#include "game/screens/battle/MenuTech.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/CompositeFormat.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/screens/battle/ModalTechInfo.h"
#include "game/screens/battle/UITechCategory.h"
#include "game/screens/battle/UITechSlot.h"
#include "game/screens/frontend/ToasterList.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuTech) {
    type.BaseType<Menu>();
    type.Method("OnBackEvent", &MenuTech::OnBackEvent);
    type.Method("CloseMenu", &MenuTech::CloseMenu);
}

void MenuTech::OnEnable() {
    if (_oFocus) _oFocus->SetActive(false);
    for (auto& node : _techSlots)
        if (node) node->SetParentUI(this);
    if (_FocusTech) {
        FocusToTech(_FocusTech);
        // Cleared once used, because it is static and would otherwise move the view again at every
        // later opening.
        _FocusTech = nullptr;
    }
}

void MenuTech::FocusToTech(std::shared_ptr<Tech> tech) {
    if (!tech) return;
    engine::RectTransform* content = _scroll ? _scroll->content.get() : nullptr;
    for (auto& header : _techCategory) {
        if (!header || header->_categoryId != tech->_categoryId) continue;
        engine::Log::Info("focuse!");
        auto* rt = header->GetComponent<engine::RectTransform>();
        engine::RectTransform* view =
            _scroll->viewport ? _scroll->viewport.get() : _scroll->GetComponent<engine::RectTransform>();
        // Puts the category header in the middle of the view: with a width of 800 and a header at
        // 1000, the content moves to 400 - 1000 = -600, and -600 + 1000 is 400, half the width.
        if (content && rt && view)
            content->anchoredPosition.x = view->CanvasRect().width * 0.5f - rt->anchoredPosition.x;
        break;
    }
    if (_oFocus) {
        for (auto& node : _techSlots) {
            if (!node || node->_id != tech->id) continue;
            // The node and the mark share the content as their parent.
            auto* from = node->GetComponent<engine::RectTransform>();
            auto* to = _oFocus->GetComponent<engine::RectTransform>();
            if (from && to) {
                // An anchored position is relative to the anchors, so these are copied along with
                // it; the position alone could put the mark elsewhere.
                to->anchorMin = from->anchorMin;
                to->anchorMax = from->anchorMax;
                to->anchoredPosition = from->anchoredPosition;
            }
            break;
        }
        // Switching it off first makes this a fresh activation even if the mark is already
        // showing.
        _oFocus->SetActive(false);
        _oFocus->SetActive(true);
    }
}

void MenuTech::SelectTech(std::shared_ptr<Tech> tech) {
    if (!tech) return;
    // The modal may answer after this menu is gone, so the callback holds a reference and tests it
    // before use.
    engine::Ref<MenuTech> self(this);
    ModalTechInfo::OpenFor(tech->id, [self](std::shared_ptr<Tech> t, bool confirm) {
        if (self) self->CallbackTechLearn(std::move(t), confirm);
    });
}

void MenuTech::CallbackTechLearn(std::shared_ptr<Tech> tech, bool confirm) {
    (void)confirm;
    auto user = UserData::Instance;
    // BuyTech decides, not the confirm argument: the modal passes true even when the points are
    // short, and a refused purchase ends here without sound or message.
    if (!tech || !user || !user->BuyTech(tech->_type, 0)) return;
    Audio::PlayOneShot("develop");
    engine::Log::Info("leard tech " + tech->id);
    if (auto* list = ToasterList::Instance())
        list->AddMessage(tech->_icon, CompositeFormat::Apply(Localization::Get("learnTech"), {tech->Name()}));
}

// Sends the event and leaves the menu open; closing is a separate step through CloseMenu.
void MenuTech::OnBackEvent() {
    FsmEntity::SendEvent("BACK");
}

void MenuTech::CloseMenu() {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<MenuTech>(sceneObject());
}

void MenuTech::GrabSlot() {
    // Emptied first, so repeated runs do not list a node twice.
    _techSlots.clear();
    for (auto* node : sceneObject()->GetComponentsInChildren<UITechSlot>(true)) _techSlots.emplace_back(node);
}

}  // namespace QXPackage::Vorlane
