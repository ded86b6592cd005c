/*
 * Keeps the menus it knows in a pool and the open ones in a second list, ordered from bottom to
 * top. Awake() fills the pool from the panels' children, and InstantiateMenu() adds the copies
 * made later from templates, which a cache shared by all managers builds on demand. Each frame
 * Update() drops dead references, re-places the always-top menus and then routes the back key:
 * tutorial, tips, the open list from the top, and last the default menu. Panel canvases and the
 * named buttons and UI are looked after separately, by index and by name.
 */
#include "framework/ui/MenuManager.h"

#include "framework/ui/NamedButton.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AssetReference.h"
#include "engine/resources/Resources.h"
#include "framework/AddressableManager.h"
#include "framework/ObjectDictionary.h"
#include "framework/PrefQXPackage.h"
#include "framework/ui/BackSwipeDetector.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuCreditBuyModal.h"
#include "framework/ui/NamedButton.h"
#include "framework/ui/TutorialManager.h"
#include "framework/ui/UITipManager.h"

namespace QXPackage {

ENGINE_REFLECT(MenuManager) {
    type.Method("BackEventProc", &MenuManager::BackEventProc);
    type.Method("PopDefaultBackEventMenu", &MenuManager::PopDefaultBackEventMenu);
    type.Method("CloseAllMenuInPool", &MenuManager::CloseAllMenuInPool);
    type.Method("DisableAllMenuInPool", &MenuManager::DisableAllMenuInPool);
    type.Method("ChangeMainPanel", &MenuManager::ChangeMainPanel);
    type.Method("SoloPanelCanvas", &MenuManager::SoloPanelCanvas);
    type.Method("ForcedDisable", &MenuManager::ForcedDisable);
    type.Method("ForcedEnable", &MenuManager::ForcedEnable);
    type.Method("PrintActiveMenu", &MenuManager::PrintActiveMenu);
}

namespace {

// The menu templates of the resource folder "Menu", found by their root name.
// The folder is indexed by reading each file's root name only; a template is
// built the first time a menu of its name is asked for, so that opening one
// menu does not build every other.
struct TemplateCache {
    // Set before the folder is scanned, so that even an empty folder is not scanned again until
    // the cache is cleared.
    bool indexed = false;
    // In folder order; a file that yields neither a readable name nor a template is left out.
    std::vector<std::string> paths;
    // Root name -> paths of the templates of that name, in path order.
    std::unordered_map<std::string, std::vector<std::string>> pathsByName;
    // Keyed by path and not by name, since several files may carry the same root name.
    std::unordered_map<std::string, engine::Ref<engine::SceneObject>> built;
};

// Built at first use and kept for the whole process, so the templates outlast any one manager.
// ClearTemplateCache() empties it.
TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}

// The root object's name as the template file writes it first
// ({"type": ..., "root": {"name": "..."}}), or nullopt when the text is laid
// out otherwise (the template is then built to learn it).
std::optional<std::string> RootNameOf(const std::string& text) {
    // The cast matters: std::isspace is undefined for negative values, which a plain char can hold
    // for UTF-8 bytes.
    auto skip = [&](size_t i) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        return i;
    };
    size_t at = text.find("\"root\"");
    if (at == std::string::npos) return std::nullopt;
    // Six is the length of the key with its quotes. From here only white space may stand between
    // the tokens: {"root": {"name": "Shop"}} gives Shop, while {"root": {"id": 1, "name": "Shop"}}
    // ends in nullopt at the comparison below.
    size_t i = skip(at + 6);
    if (i >= text.size() || text[i] != ':') return std::nullopt;
    i = skip(i + 1);
    if (i >= text.size() || text[i] != '{') return std::nullopt;
    i = skip(i + 1);
    // Needs no range check: skip() stops at the end of the text at the latest, where compare()
    // sees an empty piece and reports a difference.
    if (text.compare(i, 6, "\"name\"") != 0) return std::nullopt;
    i = skip(i + 6);
    if (i >= text.size() || text[i] != ':') return std::nullopt;
    i = skip(i + 1);
    if (i >= text.size() || text[i] != '"') return std::nullopt;
    size_t close = text.find('"', i + 1);
    if (close == std::string::npos) return std::nullopt;
    std::string name = text.substr(i + 1, close - i - 1);
    // Escapes are not decoded here, so the caller builds the template instead. This also catches
    // an escaped quote, at which the search above stopped too early: the piece then ends in the
    // backslash.
    if (name.find('\\') != std::string::npos) return std::nullopt;
    return name;
}

// A load that yields null leaves the entry empty, so the next call for this path tries again.
engine::SceneObject* Built(TemplateCache& c, const std::string& path) {
    engine::Ref<engine::SceneObject>& ref = c.built[path];
    if (!ref) ref = engine::Resources::LoadTemplate(path);  // again after an unload
    return ref.get();
}

void Index(TemplateCache& c) {
    c = TemplateCache{};
    c.indexed = true;
    for (const std::string& path : engine::Resources::List("Menu")) {
        std::optional<std::string> name;
        if (auto text = engine::Resources::LoadText(path)) name = RootNameOf(*text);
        if (!name) {
            // Building is the fallback for learning the name. The result stays in the cache, so
            // the work is not done twice.
            engine::SceneObject* t = Built(c, path);
            if (!t) continue;
            name = t->name();
        }
        c.paths.push_back(path);
        c.pathsByName[*name].push_back(path);
    }
}

}  // namespace

// An empty name asks for every template and so builds the whole folder; any other name builds only
// the files listed under it. A template that does not load is left out, so the result can be
// shorter than the list of paths.
std::vector<engine::SceneObject*> MenuManager::MenuTemplates(const std::string& name) {
    TemplateCache& c = Cache();
    if (!c.indexed) Index(c);
    std::vector<engine::SceneObject*> out;
    const std::vector<std::string>* paths = &c.paths;
    if (!name.empty()) {
        auto it = c.pathsByName.find(name);
        if (it == c.pathsByName.end()) return out;
        paths = &it->second;
    }
    for (const std::string& path : *paths)
        if (engine::SceneObject* t = Built(c, path)) out.push_back(t);
    return out;
}

void MenuManager::ClearTemplateCache() {
    Cache() = TemplateCache{};
}

// ---------------------------------------------------------------- life

void MenuManager::Awake() {
    Singleton<MenuManager>::Awake();
    IMenuService::SetCurrent(this);
    _menuPool.clear();
    _menuActived.clear();
    _menuPanelIndex.clear();
    // Panels that were assigned beforehand win. The scene is searched only when the list is empty
    // or has nothing but empty slots.
    bool empty = std::none_of(menuPanel.begin(), menuPanel.end(), [](auto& p) { return bool(p); });
    if (empty) GrabAllMenuPanel();
    for (size_t i = 0; i < menuPanel.size(); ++i) {
        MenuPanel* panel = menuPanel[i].get();
        if (!panel) continue;
        // Copied, so the loop does not depend on what disabling a menu does to the hierarchy. Only
        // direct children of a panel are looked at; a menu nested deeper is not pooled here.
        std::vector<engine::Transform*> children = panel->transform()->children();
        for (engine::Transform* child : children) {
            Menu* menu = child->sceneObject()->GetComponent<Menu>();
            if (!menu) continue;
            // The index counts empty slots too, so it agrees with GetPanelIndex() and can be used
            // on menuPanel directly.
            Pool(menu, int(i));
            if (startAndAllMenuDisable) menu->Disable();
        }
    }
}

void MenuManager::OnEnable() {
    if (interactCover) interactCover->SetActive(false);
}

// A warm-up cut short here does not reach its callback.
void MenuManager::OnDisable() {
    if (_precalculation.valid()) StopRoutine(_precalculation);
    _precalculation = {};
}

void MenuManager::OnDestroy() {
    // Only the manager that is still current withdraws. One destroyed after its successor's
    // Awake() must leave the successor in place.
    if (IMenuService::Current() == this) IMenuService::SetCurrent(nullptr);
}

void MenuManager::GrabAllMenuPanel() {
    // The scene walk visits parents before children and earlier siblings first.
    std::vector<MenuPanel*> found = engine::FindObjectsOfType<MenuPanel>(true);
    menuPanel.clear();
    for (auto* p : found) menuPanel.emplace_back(p);
}

// ---------------------------------------------------------------- pool

void MenuManager::Pool(Menu* menu, int panelIndex) {
    // A menu enters the pool once; pooling it again keeps the panel index it got first. The index
    // is filed under the object's instance id, which is also how GetMenuPanelIndex() looks it up.
    if (!menu) return;
    for (auto& m : _menuPool)
        if (m.get() == menu) return;
    _menuPool.emplace_back(menu);
    _menuPanelIndex[menu->sceneObject()->instanceId()] = panelIndex;
}

Menu* MenuManager::InstantiateMenu(const Menu* original) {
    if (!original) return nullptr;
    engine::Transform* parent = mainMenuPanel ? mainMenuPanel->transform() : nullptr;
    Menu* copy = engine::Instantiate(original, parent);
    if (!copy) return nullptr;
    // The recorded index is -1 when there is no main panel or when it is not one of menuPanel.
    Pool(copy, GetPanelIndex(mainMenuPanel.get()));
    return copy;
}

Menu* MenuManager::FromObjectDictionary(const std::string& name) const {
    if (name.empty() || !ObjectDictionary::GetObjData(name)) return nullptr;
    engine::LoadedObject o = ObjectDictionary::GetObject(name);
    auto* so = o.As<engine::SceneObject>();
    return so ? so->GetComponent<Menu>() : nullptr;
}

void MenuManager::AddActived(Menu* menu) {
    // A menu that is already listed keeps its place; adding it again does not raise it to the top.
    for (auto& m : _menuActived)
        if (m.get() == menu) return;
    _menuActived.emplace_back(menu);
}

void MenuManager::RemoveActived(Menu* menu) {
    // Empty references are swept out along with the menu.
    std::erase_if(_menuActived, [menu](auto& m) { return m.get() == menu || !m; });
}

void MenuManager::CloseFound(Menu* menu) {
    // A refused Close() leaves the lists alone, so a menu already on its way out is not handled
    // twice. A menu that agrees leaves the open list at once, before its closing has to be
    // finished. Stay and CanvasLive menus remain pooled for the next opening; an Instant one is
    // forgotten, because its object does not come back.
    if (!menu->Close()) return;
    RemoveActived(menu);
    if (menu->menuLifeType == MenuLifeType::Instant) {
        _menuPanelIndex.erase(menu->sceneObject()->instanceId());
        std::erase_if(_menuPool, [menu](auto& m) { return m.get() == menu; });
    }
}

void MenuManager::CloseAllMenuInPool() {
    // Runs from the end, so that erasing entry i does not shift the entries still to be visited.
    for (int i = int(_menuPool.size()) - 1; i >= 1; --i) {
        // Close() can run code that takes menus out of the pool, so the index is checked again on
        // each pass.
        if (i >= int(_menuPool.size())) continue;
        Menu* menu = _menuPool[i].get();
        if (!menu) continue;
        // Both values are read before Close(), since an Instant menu may be destroyed by closing.
        bool instant = menu->menuLifeType == MenuLifeType::Instant;
        int id = menu->sceneObject()->instanceId();
        if (menu->Close() && instant) {
            _menuPanelIndex.erase(id);
            _menuPool.erase(_menuPool.begin() + i);
        }
    }
    _menuActived.clear();
}

void MenuManager::DisableAllMenuInPool() {
    // The copy holds references, so a menu that goes away while others are being disabled turns up
    // empty and is skipped.
    std::vector<engine::Ref<Menu>> pool = _menuPool;
    for (auto& m : pool)
        if (m) m->Disable();
    _menuActived.clear();
}

void MenuManager::OpenMenuAddressableAsync(std::shared_ptr<engine::AssetReference> reference, bool isModal) {
    // Update() ignores the back key while this is set, so a back event cannot get in between the
    // request and the menu it brings.
    addressMenuLoading = true;
    if (interactCover) interactCover->SetActive(true);
    // The load can outlast this manager, so the callback holds a reference it can test and not a
    // bare pointer.
    engine::Ref<MenuManager> self(this);
    AddressableManager::GetAssetAsync(
        reference, AddressableManager::Callback(this, [self, isModal](engine::LoadedObject loaded) {
            // Cleared before the test of self: the flag is static, and left set it would keep the
            // back key blocked for the next manager.
            addressMenuLoading = false;
            if (!self) return;
            if (self->interactCover) self->interactCover->SetActive(false);
            auto* menuTemplate = loaded.As<engine::SceneObject>();
            // An asset that did not load or is not a scene object opens nothing; by now the flag
            // and the cover are already reset.
            if (!menuTemplate) return;
            if (isModal)
                self->OpenModalMenu<Menu>(menuTemplate);
            else
                self->OpenMenu<Menu>(menuTemplate);
        }));
}

void MenuManager::OpenMenuAddressableAsync(const std::string& assetPath, bool isModal) {
    auto data = ObjectDictionary::GetObjData(assetPath);
    // The path must be an entry of the object dictionary that has an addressable reference; other
    // entries are refused with a warning.
    if (!data || !data->addRef) {
        engine::Log::Warningf("MenuManager: '{}' is no addressable menu of the object dictionary", assetPath);
        return;
    }
    OpenMenuAddressableAsync(data->addRef, isModal);
}

// ---------------------------------------------------------------- frames and the back key

void MenuManager::KeepAlwaysTop() {
    _alwaysTopMenuIndex = 0;
    int n = int(_menuActived.size());
    // Walk a snapshot from the top; positions in the live list move as menus are re-placed.
    std::vector<engine::Ref<Menu>> snapshot = _menuActived;
    for (int i = n - 1; i >= 0; --i) {
        Menu* menu = snapshot[i].get();
        if (!menu || menu->menuIndexType != MenuIndexType::AlwaysTop) continue;
        // The k-th always-top menu met from the top gets the k-th place from the top, which keeps
        // their order among themselves. With [T1, A, T2] open, T2 gets k = 1 and stays at 2; T1
        // gets k = 2 and goes to 3 - 2 = 1, giving [A, T1, T2].
        int k = ++_alwaysTopMenuIndex;
        engine::Transform* t = menu->transform();
        if (engine::Transform* parent = t->parent()) {
            t->SetAsLastSibling();
            // The sibling order follows the same count: among 5 children, k = 1 gives index 4 and
            // k = 2 gives index 3.
            t->SetSiblingIndex(parent->childCount() - k);
        }
        auto it = std::find_if(_menuActived.begin(), _menuActived.end(),
                               [menu](auto& m) { return m.get() == menu; });
        if (it == _menuActived.end()) continue;
        int size = int(_menuActived.size());
        _menuActived.erase(it);
        _menuActived.insert(_menuActived.begin() + std::clamp(size - k, 0, int(_menuActived.size())),
                            engine::Ref<Menu>(menu));
    }
}

void MenuManager::Update() {
    std::erase_if(_menuActived, [](auto& m) { return !m; });
    KeepAlwaysTop();
    // Placed after the upkeep above, so the open list stays in order in forced-disable mode and
    // only the back key is ignored.
    if (isInForcedDisableMode) return;
    bool back = engine::Input::backKeyPressed() || BackSwipeDetector::_BackEvent;
    if (back && !blockBackEvent && !addressMenuLoading) BackEventProc();
}

void MenuManager::BackEventProc() {
    if (TutorialManager::IsInTutorial()) return;
    if (UITipManager::BackControl()) return;
    // The topmost menu whose backControl is not NoBackEvent takes the event, and nothing below it
    // hears of it. With Lobby (CloseMenu), Shop (InvokeBackEvent) and Toast (NoBackEvent) open
    // from bottom to top, Toast is passed over, Shop's handlers run and Lobby stays open.
    std::vector<engine::Ref<Menu>> open = _menuActived;
    for (int i = int(open.size()) - 1; i >= 0; --i) {
        Menu* menu = open[i].get();
        if (!menu) continue;
        switch (menu->backControl) {
            case MenuBackEventControlType::InvokeBackEvent: {
                // Handlers are collected first and called afterwards, because a handler may close
                // the menu or change its components. One destroyed in the meantime leaves an empty
                // reference, for which the cast below gives null.
                std::vector<engine::Ref<engine::Component>> handlers;
                for (auto& c : menu->sceneObject()->components())
                    if (dynamic_cast<IMenuManagerEventHandler*>(c.get()) && !c->isDestroyPending()) {
                        auto* b = dynamic_cast<engine::Behaviour*>(c.get());
                        if (b && !b->enabled()) continue;
                        handlers.emplace_back(c.get());
                    }
                for (auto& h : handlers)
                    if (auto* handler = dynamic_cast<IMenuManagerEventHandler*>(h.get()))
                        handler->OnBackEvent();
                // The event counts as used even when the menu had no enabled handler.
                return;
            }
            case MenuBackEventControlType::CloseMenu:
                CloseMenu<Menu>(menu->sceneObject()->name());
                return;
            case MenuBackEventControlType::NoBackEvent:
                break;
        }
    }
    PopDefaultBackEventMenu();
}

void MenuManager::PopDefaultBackEventMenu() {
    engine::Log::Info("call back!");
    // A true result from backProc ends the matter. Otherwise the default menu is opened from the
    // pool if it is there, and failing that as a modal from the object dictionary.
    if (backProc && backProc->Handler()) return;
    if (defaultBackEventMenu.empty()) return;
    if (FindMenuFromPool<Menu>(defaultBackEventMenu)) {
        engine::Log::Info("메뉴 있음 : " + defaultBackEventMenu);
        OpenMenu<Menu>(defaultBackEventMenu);
        return;
    }
    engine::Log::Info("메뉴 없음 : " + defaultBackEventMenu);
    engine::LoadedObject o = ObjectDictionary::GetObjData(defaultBackEventMenu)
                                 ? ObjectDictionary::GetObject(defaultBackEventMenu)
                                 : nullptr;
    if (auto* menuTemplate = o.As<engine::SceneObject>()) OpenModalMenu<Menu>(menuTemplate);
}

void MenuManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Acts only on the return to the app, and not while the time scale is 0, so a game that is
    // already stopped does not get the menu on top.
    if (enableGetAppFocusMenu && engine::Time::timeScale() > 0) PopDefaultBackEventMenu();
}

// ---------------------------------------------------------------- warm-up

void MenuManager::PrecalculationMenu(std::function<void()> callback) {
    // A new request replaces the one still running, whose callback is then dropped.
    if (_precalculation.valid()) StopRoutine(_precalculation);
    _precalculation = StartRoutine(Precalculation(std::move(callback)));
}

engine::Routine MenuManager::Precalculation(std::function<void()> callback) {
    co_await engine::NextFrame();
    // Menus are activated three at a time for one frame and then disabled, which spreads their
    // first activation over several frames. Seven menus make the batches 0-2, 3-5 and 6. The pool
    // size is read anew on each pass because the pool may change during the waits.
    for (size_t start = 0; start < _menuPool.size(); start += 3) {
        // Holds references, since a menu can be destroyed during the frame between activating and
        // disabling it.
        std::vector<engine::Ref<Menu>> batch;
        for (size_t i = start; i < std::min(start + 3, _menuPool.size()); ++i) batch.push_back(_menuPool[i]);
        for (auto& m : batch)
            if (m && m->sceneObject()) m->sceneObject()->SetActive(true);
        co_await engine::NextFrame();
        for (auto& m : batch)
            if (m) m->Disable();
    }
    if (callback) callback();
}

// ---------------------------------------------------------------- panels

int MenuManager::GetPanelIndex(const MenuPanel* panel) const {
    if (!panel) return -1;
    for (size_t i = 0; i < menuPanel.size(); ++i)
        if (menuPanel[i].get() == panel) return int(i);
    return -1;
}

MenuPanel* MenuManager::GetMenuPanel(const std::string& name) const {
    for (auto& p : menuPanel)
        if (p && p->sceneObject()->name() == name) return p.get();
    return nullptr;
}

int MenuManager::GetMenuPanelIndex(const Menu* menu) const {
    if (!menu || !menu->sceneObject()) return -1;
    auto it = _menuPanelIndex.find(menu->sceneObject()->instanceId());
    // This is the panel noted when the menu was pooled; moving the menu to another parent later
    // does not change it.
    return it == _menuPanelIndex.end() ? -1 : it->second;
}

int MenuManager::GetMenuPanelIndex(const std::string& name) const {
    return GetMenuPanelIndex(FindMenuFromPool<Menu>(name));
}

void MenuManager::ChangeMainPanel(int index) {
    prevUsedMenuPanel = mainMenuPanel;
    // An index out of range is logged and the main panel stays as it was.
    if (index >= 0 && index < int(menuPanel.size()))
        mainMenuPanel = menuPanel[index];
    else
        engine::Log::Errorf("MenuManager: no panel {} (of {})", index, menuPanel.size());
}

void MenuManager::ChangeMainPanelToModal() {
    prevUsedMenuPanel = mainMenuPanel;
    if (modalMenuPanel) mainMenuPanel = modalMenuPanel;
}

void MenuManager::ChangeToPrevUsedPanel() {
    // Only one earlier panel is remembered, and it is not changed here, so a second call in a row
    // ends on the same panel.
    if (prevUsedMenuPanel) mainMenuPanel = prevUsedMenuPanel;
}

void MenuManager::SoloPanelCanvas(int index) {
    // Noted before any check, so a request made in forced-disable mode is not lost: ForcedEnable()
    // switches on the canvas of this index.
    soloIndex = index;
    if (isInForcedDisableMode) return;
    if (index < 0 || index >= int(menuPanel.size())) {
        engine::Log::Errorf("MenuManager: no panel {} (of {}) to make solo", index, menuPanel.size());
        return;
    }
    engine::Canvas* modalCanvas = modalMenuPanel ? modalMenuPanel->usedCanvas.get() : nullptr;
    engine::Canvas* solo = menuPanel[index] ? menuPanel[index]->usedCanvas.get() : nullptr;
    std::vector<engine::Canvas*> canvases;
    for (auto& p : menuPanel) {
        engine::Canvas* c = p ? p->usedCanvas.get() : nullptr;
        // The modal panel's canvas is left out, so dialogs stay as they are whichever panel is
        // solo. A canvas shared by several panels is collected once.
        if (!c || (modalMenuPanel && c == modalCanvas)) continue;
        if (std::find(canvases.begin(), canvases.end(), c) == canvases.end()) canvases.push_back(c);
    }
    // Canvases are compared, not panels, because panels can share one. If panels 0 and 1 use
    // canvas A and panel 2 uses B, making panel 0 solo turns off B and leaves A on, so panel 1
    // stays visible too.
    for (auto* c : canvases)
        if (c != solo) c->setEnabled(false);
    if (solo && !solo->enabled()) solo->setEnabled(true);
}

void MenuManager::SetActivePanelCanvas(int index, bool active) {
    // Unlike SoloPanelCanvas(), a request made in forced-disable mode is dropped and not
    // remembered.
    if (isInForcedDisableMode) return;
    if (index < 0 || index >= int(menuPanel.size())) {
        engine::Log::Errorf("MenuManager: no panel {} (of {})", index, menuPanel.size());
        return;
    }
    engine::Canvas* c = menuPanel[index] ? menuPanel[index]->usedCanvas.get() : nullptr;
    if (c && c->enabled() != active) c->setEnabled(active);
}

void MenuManager::ForcedDisable() {
    // Covers every panel in the list. While the flag set below holds, the two canvas methods above
    // switch nothing.
    for (auto& p : menuPanel)
        if (p && p->usedCanvas) p->usedCanvas->setEnabled(false);
    isInForcedDisableMode = true;
}

void MenuManager::ForcedEnable() {
    isInForcedDisableMode = false;
    engine::Log::Infof("soloIndex >>>>>>{} / {}", soloIndex, menuPanel.size());
    // Only the solo panel and the modal panel come back on; which other canvases were enabled
    // before ForcedDisable() is not recorded.
    if (soloIndex >= 0 && soloIndex < int(menuPanel.size()) && menuPanel[soloIndex] &&
        menuPanel[soloIndex]->usedCanvas)
        menuPanel[soloIndex]->usedCanvas->setEnabled(true);
    if (modalMenuPanel && modalMenuPanel->usedCanvas) modalMenuPanel->usedCanvas->setEnabled(true);
}

Menu* MenuManager::GetTopMenuOfPanel(bool ignoreMenuNoBackEvent) const {
    // Goes from the last panel and its last child backwards, so the first match is the frontmost
    // one. Panel 0 is not searched.
    for (int i = int(menuPanel.size()) - 1; i >= 1; --i) {
        MenuPanel* panel = menuPanel[i].get();
        if (!panel) continue;
        const auto& children = panel->transform()->children();
        for (int c = int(children.size()) - 1; c >= 0; --c) {
            engine::SceneObject* o = children[c]->sceneObject();
            if (!o->activeSelf()) continue;
            Menu* menu = o->GetComponent<Menu>();
            if (!menu) continue;
            MenuLifeStep step = menu->_MenuLifeStep();
            // A closing menu may still be active on screen, but it no longer counts as the top
            // one.
            if (step != MenuLifeStep::Opening && step != MenuLifeStep::Live) continue;
            if (ignoreMenuNoBackEvent && menu->backControl == MenuBackEventControlType::NoBackEvent) continue;
            return menu;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- named buttons and UI

void MenuManager::RegisterNamedButton(const std::string& name, engine::Button* button) {
    // A later registration under the same name replaces the earlier one.
    namedButton[name] = button;
}
void MenuManager::DeregisterNamedButton(const std::string& name) {
    namedButton.erase(name);
}
bool MenuManager::HasNamedButton(const std::string& name) const {
    // Tells whether the name is registered, not whether the button still exists; GetNamedButton()
    // can return null for a name found here.
    return namedButton.count(name) > 0;
}

engine::Button* MenuManager::GetNamedButton(const std::string& name) const {
    auto it = namedButton.find(name);
    return it == namedButton.end() ? nullptr : it->second.get();
}

void MenuManager::ClickNamedButton(const std::string& name) {
    engine::Button* button = GetNamedButton(name);
    if (!button) return;
    button->onClick.Invoke();
    // A NamedButton on the button has reported the click through its click handler.
    for (NamedButton* named : button->sceneObject()->GetComponents<NamedButton>())
        if (named->isAwake()) return;
    // Reached only when no awake NamedButton sits on the object, so listeners hear of each click
    // once.
    OnNamedButtonClick.Raise(name);
}

void MenuManager::RegisterNamedUI(const std::string& name, engine::Transform* parent, engine::Transform* ui) {
    // Records the place that ReparentToOrigin() restores: the given parent and the sibling index
    // at this moment, or 0 without a UI.
    namedUI[name] = UIOrigin{parent, ui ? ui->GetSiblingIndex() : 0, ui};
}

void MenuManager::RefreshNamedUIParent(const std::string& name) {
    auto it = namedUI.find(name);
    if (it == namedUI.end() || !it->second.ui) return;
    // Only the parent is renewed; the sibling index remains the one from the registration.
    it->second.parentUI = it->second.ui->parent();
}

void MenuManager::DeregisterNamedUI(const std::string& name) {
    namedUI.erase(name);
}
bool MenuManager::HasNamedUI(const std::string& name) const {
    return namedUI.count(name) > 0;
}

MenuManager::UIOrigin MenuManager::GetNamedUI(const std::string& name) const {
    auto it = namedUI.find(name);
    return it == namedUI.end() ? UIOrigin{} : it->second;
}

void MenuManager::ReparentTo(const std::string& name, engine::Transform* newParent, bool refreshParent) {
    // Has to come before the move, since afterwards the current parent would be newParent and the
    // origin would be lost.
    if (refreshParent) RefreshNamedUIParent(name);
    auto it = namedUI.find(name);
    if (it == namedUI.end() || !it->second.ui) return;
    it->second.ui->SetParent(newParent, true);
}

void MenuManager::ReparentToOrigin(const std::string& name) {
    auto it = namedUI.find(name);
    if (it == namedUI.end() || !it->second.parentUI || !it->second.ui) return;
    it->second.ui->SetParent(it->second.parentUI.get(), true);
    // Set after the parent, because a sibling index counts among the children of the parent the UI
    // is then under.
    it->second.ui->SetSiblingIndex(it->second.siblingIndex);
}

// ---------------------------------------------------------------- diagnostics and services

void MenuManager::PrintActiveMenu() const {
    for (size_t i = 0; i < _menuActived.size(); ++i)
        engine::Log::Infof("{} : {}", i, _menuActived[i] ? _menuActived[i]->sceneObject()->name() : "(gone)");
}

std::vector<engine::SceneObject*> MenuManager::MenuPanelObjects() {
    std::vector<engine::SceneObject*> out;
    for (auto& p : menuPanel)
        if (p) out.push_back(p->sceneObject());
    return out;
}

void MenuManager::OpenCreditShopModal(CostType lack, std::function<void()> yes, std::function<void()> no) {
    auto pref = Pref<PrefQXPackage>::Instance();
    std::string path = pref ? pref->notEnoughCreditModal : std::string();
    engine::SceneObject* menuTemplate = path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
    // The template is checked for the dialog component before anything is opened, so a wrong path
    // in the settings ends in a log entry and not in a foreign menu on screen.
    if (!menuTemplate || !menuTemplate->GetComponent<MenuCreditBuyModal>()) {
        engine::Log::Errorf("MenuManager: the not-enough-currency dialog '{}' is missing or no such dialog",
                            path);
        return;
    }
    auto* modal = OpenModalMenu<MenuCreditBuyModal>(menuTemplate);
    if (!modal) return;
    // One callback is enough to take the longer Init(). The other one stays empty, and its button
    // then does what the dialog does by itself.
    if (yes || no)
        modal->Init(std::move(yes), std::move(no), lack);
    else
        modal->Init(lack);
}

}  // namespace QXPackage
