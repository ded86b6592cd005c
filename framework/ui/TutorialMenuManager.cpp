/*
 * Keeps a list of tutorial panels and reaches their menus by object name or by transform. Panels
 * add and remove themselves, so the search order is the order of registration. Back input comes
 * from the Escape key in Update and from the Cancel action; both end in BackEventProc, which gives
 * it to one menu at most. Closing and deactivating can run code that changes the lists, so those
 * walks use copies and test each Ref again.
 */
#include "framework/ui/TutorialMenuManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/Menu.h"
#include "framework/ui/TutorialManager.h"
#include "framework/ui/TutorialMenuPanel.h"

namespace QXPackage {

ENGINE_REFLECT(TutorialMenuManager) {}

namespace {

// A null menu or one in another life step does not count, so back input and CloseAllMenu pass over
// it.
bool OpenOrLive(const Menu* m) {
    return m && (m->_MenuLifeStep() == MenuLifeStep::Opening || m->_MenuLifeStep() == MenuLifeStep::Live);
}

}  // namespace

// Relies on Awake to set _instance while the component is added; the result is read back from
// there.
TutorialMenuManager* TutorialMenuManager::Instance() {
    if (!_instance) {
        auto* object = engine::SceneObject::Create("[TutorialMenuManger]");
        engine::DontDestroyOnLoad(object);
        object->AddComponent<TutorialMenuManager>();
    }
    return _instance.get();
}

void TutorialMenuManager::Awake() {
    if (_instance && _instance.get() != this) {
        // A second manager stays in its scene but only marks itself, which turns its OnEnable and
        // Update into no-ops.
        _duplicate = true;
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(sceneObject());
}

void TutorialMenuManager::OnEnable() {
    // A manager made by Instance() has no input asset at this point, so it adds no Cancel listener
    // and gets back input through Update alone.
    if (_duplicate || !_inputAsset) return;
    auto map = _inputAsset->FindActionMap("UI");
    _inputCancel = map ? map->FindAction("Cancel") : nullptr;
    if (!_inputCancel) return;
    engine::Ref<TutorialMenuManager> self(this);
    _cancelListener = _inputCancel->AddPerformedListener([self](engine::InputAction&) {
        TutorialManager* tutorials = TutorialManager::_instance.get();
        if (!self || !tutorials || !tutorials->IsRunning()) return;
        engine::Log::Info("tutorial back");
        self->BackEventProc();
    });
    _inputCancel->Enable();
}

void TutorialMenuManager::OnDisable() {
    if (_inputCancel && _cancelListener >= 0) _inputCancel->RemovePerformedListener(_cancelListener);
    // -1 stands for no listener, so a second OnDisable removes nothing.
    _cancelListener = -1;
}

void TutorialMenuManager::Update() {
    if (_duplicate || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Reads _instance directly, because Instance() would create a tutorial manager just to answer
    // this check.
    TutorialManager* tutorials = TutorialManager::_instance.get();
    if (tutorials && (tutorials->IsRunning() || tutorials->currnetTipMenu)) BackEventProc();
}

// A panel that registers twice keeps its first place in the order.
void TutorialMenuManager::RegisterMenuPanel(TutorialMenuPanel* panel) {
    for (auto& p : menuPanelPool)
        if (p.get() == panel) return;
    menuPanelPool.emplace_back(panel);
}

void TutorialMenuManager::DeregisterMenuPanel(TutorialMenuPanel* panel) {
    // Entries whose panel is already gone are swept out along with the given one.
    std::erase_if(menuPanelPool, [panel](auto& p) { return !p || p.get() == panel; });
}

// The first match wins, by panel registration and then by pool order; null when no menu has the
// name.
Menu* TutorialMenuManager::FindMenu(const std::string& name) const {
    for (auto& panel : menuPanelPool) {
        if (!panel) continue;
        for (auto& menu : panel->menuPool)
            if (menu && menu->sceneObject()->name() == name) return menu.get();
    }
    return nullptr;
}

Menu* TutorialMenuManager::OpenMenu(const std::string& name) {
    Menu* menu = FindMenu(name);
    if (menu) menu->Open();
    return menu;
}

// Unlike FindMenu, this closes the first match in each panel, so a name used in two panels is
// closed in both.
void TutorialMenuManager::CloseMenu(const std::string& name) {
    std::vector<engine::Ref<TutorialMenuPanel>> panels = menuPanelPool;
    for (auto& panel : panels) {
        if (!panel) continue;
        for (auto& menu : panel->menuPool)
            if (menu && menu->sceneObject()->name() == name) {
                menu->Close();
                // Leaves the pool loop straight after Close, which may have changed the pool being
                // walked.
                break;
            }
    }
}

void TutorialMenuManager::CloseMenu(engine::Transform* menuTransform) {
    if (!menuTransform) return;
    if (Menu* menu = menuTransform->sceneObject()->GetComponent<Menu>()) menu->Close();
}

void TutorialMenuManager::CloseAllMenu() {
    std::vector<engine::Ref<TutorialMenuPanel>> panels = menuPanelPool;
    for (auto& panel : panels) {
        if (!panel) continue;
        std::vector<engine::Ref<Menu>> open;
        // Looks at the live children and not at menuPool, so menus attached after the pool was
        // filled are closed too.
        for (auto* child : panel->transform()->children())
            if (Menu* m = child->sceneObject()->GetComponent<Menu>(); OpenOrLive(m)) open.emplace_back(m);
        for (auto& m : open)
            if (m) m->Close();
    }
}

// Switches off each direct child, menu or not, without going through Menu::Close.
void TutorialMenuManager::DisableAllMenu() {
    std::vector<engine::Ref<TutorialMenuPanel>> panels = menuPanelPool;
    for (auto& panel : panels) {
        if (!panel) continue;
        std::vector<engine::Ref<engine::SceneObject>> children;
        for (auto* child : panel->transform()->children()) children.emplace_back(child->sceneObject());
        for (auto& c : children)
            if (c) c->SetActive(false);
    }
}

// Walks from the last registered panel and its last menu towards the first: with panels A and B of
// two menus each, the order is B1, B0, A1, A0.
void TutorialMenuManager::BackEventProc() {
    std::vector<engine::Ref<TutorialMenuPanel>> panels = menuPanelPool;
    for (int p = int(panels.size()) - 1; p >= 0; --p) {
        TutorialMenuPanel* panel = panels[size_t(p)].get();
        if (!panel) continue;
        std::vector<engine::Ref<Menu>> menus = panel->menuPool;
        for (int i = int(menus.size()) - 1; i >= 0; --i) {
            Menu* menu = menus[size_t(i)].get();
            if (!OpenOrLive(menu)) continue;
            switch (menu->backControl) {
                case MenuBackEventControlType::InvokeBackEvent:
                    for (auto& c : menu->sceneObject()->components())
                        if (auto* handler = dynamic_cast<IMenuManagerEventHandler*>(c.get())) {
                            handler->OnBackEvent();
                            break;
                        }
                    // The event counts as used even when no component handled it, so menus further
                    // down do not get it.
                    return;
                case MenuBackEventControlType::CloseMenu:
                    menu->Close();
                    return;
                case MenuBackEventControlType::NoBackEvent:
                    // Leaves only the switch; the walk goes on to the next menu below.
                    break;
            }
        }
    }
}

}  // namespace QXPackage
