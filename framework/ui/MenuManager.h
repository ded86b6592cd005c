// The menu service of a scene (one per scene, MenuManager::Instance()). It owns
// every menu of the scene: a pool of the menus it knows, the panel each was
// placed under, and the open menus in opening order (the back stack, top last).
// Menus are found by type and exact object name in the pool, then in the object
// dictionary, then among the templates of the resource folder "Menu"; new copies
// go under the main panel, or under the modal panel between
// ChangeMainPanelToModal and ChangeToPrevUsedPanel. Each frame it keeps
// AlwaysTop menus above the others and turns the back key (Escape) into a walk
// over the open menus from the top. It also keeps the registries of named
// buttons and named UI elements that tutorial steps use. While it lives it is
// the framework core's menu service (the not-enough-currency dialog, the
// language refresh of the panels).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "framework/QXAction.h"
#include "framework/Singleton.h"
#include "framework/ui/BackProcHandler.h"
#include "framework/ui/IMenuService.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuPanel.h"

namespace engine {
class AssetReference;
}

namespace QXPackage {

class MenuManager : public Singleton<MenuManager>, public IMenuService {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuManager";

    // Where a named UI element belongs: its parent and its place among the parent's children.
    struct UIOrigin {
        engine::Ref<engine::Transform> parentUI;
        int siblingIndex = 0;
        engine::Ref<engine::Transform> ui;
    };

    // While set, the back key is ignored (scene loads).
    static inline bool blockBackEvent = false;
    // Set while a menu loads asynchronously; the back key is ignored meanwhile.
    static inline bool addressMenuLoading = false;
    static inline QXAction<std::string> OnNamedButtonClick;

    engine::Ref<MenuPanel> mainMenuPanel;
    engine::Ref<MenuPanel> modalMenuPanel;
    engine::Ref<MenuPanel> prevUsedMenuPanel;
    engine::Ref<engine::SceneObject> interactCover;
    std::vector<engine::Ref<MenuPanel>> menuPanel;
    bool startAndAllMenuDisable = true;
    std::vector<engine::Ref<Menu>> _menuPool;
    // Menu object instance id -> index of its panel in menuPanel.
    std::unordered_map<int, int> _menuPanelIndex;
    std::string defaultBackEventMenu;
    engine::Ref<BackProcHandler> backProc;
    bool enableGetAppFocusMenu = false;
    std::vector<engine::Ref<Menu>> _menuActived;
    std::map<std::string, engine::Ref<engine::Button>> namedButton;
    std::map<std::string, UIOrigin> namedUI;
    int soloIndex = -1;
    bool isInForcedDisableMode = false;
    int _alwaysTopMenuIndex = 0;

    // ---- opening and closing (an empty name matches any menu of the type)

    template <class T>
    T* OpenMenu(const std::string& name) {
        T* menu = FindMenu<T>(name);
        if (!menu) {
            engine::Log::Warningf("MenuManager: no menu '{}' to open", name);
            return nullptr;
        }
        if (menu->Open()) AddActived(menu);
        return menu;
    }
    template <class T>
    T* OpenMenu(const engine::SceneObject* menuTemplate) {
        T* original = menuTemplate ? menuTemplate->GetComponent<T>() : nullptr;
        if (!original) {
            engine::Log::Warningf("MenuManager: the template '{}' holds no menu to open",
                                  menuTemplate ? menuTemplate->name() : std::string("(none)"));
            return nullptr;
        }
        T* menu = static_cast<T*>(InstantiateMenu(original));
        if (menu && menu->Open()) AddActived(menu);
        return menu;
    }
    template <class T>
    T* OpenModalMenu(const std::string& name) {
        ChangeMainPanelToModal();
        T* menu = OpenMenu<T>(name);
        ChangeToPrevUsedPanel();
        return menu;
    }
    template <class T>
    T* OpenModalMenu(const engine::SceneObject* menuTemplate) {
        ChangeMainPanelToModal();
        T* menu = OpenMenu<T>(menuTemplate);
        ChangeToPrevUsedPanel();
        return menu;
    }
    template <class T>
    void CloseMenu(engine::SceneObject* menuObject) {
        T* menu = menuObject ? menuObject->GetComponent<T>() : nullptr;
        if (menu) CloseFound(menu);
    }
    template <class T>
    void CloseMenu(const std::string& name) {
        if (T* menu = FindMenuFromActived<T>(name)) CloseFound(menu);
    }
    template <class T>
    T* FindMenuFromActived(const std::string& name) const {
        for (auto& ref : _menuActived)
            if (T* t = Match<T>(ref.get(), name)) return t;
        return nullptr;
    }
    template <class T>
    T* FindMenuFromPool(const std::string& name) const {
        for (auto& ref : _menuPool)
            if (T* t = Match<T>(ref.get(), name)) return t;
        return nullptr;
    }
    // The template's component T in the resource folder "Menu" (the template itself, not a copy).
    template <class T>
    static T* FindMenuFromResources(const std::string& name) {
        for (engine::SceneObject* t : MenuTemplates(name))
            if (T* menu = t->GetComponent<T>()) return menu;
        return nullptr;
    }
    template <class T>
    T* PreloadMenuToPool(const std::string& name) {
        if (T* pooled = FindMenuFromPool<T>(name)) return pooled;
        T* original = FindMenuFromResources<T>(name);
        if (!original) return nullptr;
        T* menu = static_cast<T*>(InstantiateMenu(original));
        if (menu && menu->sceneObject()) menu->sceneObject()->SetActive(false);
        return menu;
    }
    template <class T>
    void StateChangeMenu(int stateNum, const std::string& name) {
        if (T* menu = FindMenuFromPool<T>(name)) menu->StateChange(stateNum);
    }
    template <class T>
    void StateChangeMenu(const std::string& stateName, const std::string& name) {
        if (T* menu = FindMenuFromPool<T>(name)) menu->StateChange(stateName);
    }
    void OpenMenuAddressableAsync(std::shared_ptr<engine::AssetReference> reference, bool isModal);
    void OpenMenuAddressableAsync(const std::string& assetPath, bool isModal);

    // Asks every pooled menu but the first to close, then empties the open list.
    void CloseAllMenuInPool();
    // Silences every pooled menu, then empties the open list.
    void DisableAllMenuInPool();
    // The back walk over the open menus from the top.
    void BackEventProc();
    void PopDefaultBackEventMenu();
    // Warms up the pooled menus three a frame, then calls back.
    void PrecalculationMenu(std::function<void()> callback);

    // ---- panels

    int GetPanelIndex(const MenuPanel* panel) const;
    MenuPanel* GetMenuPanel(const std::string& name) const;
    int GetMenuPanelIndex(const Menu* menu) const;
    int GetMenuPanelIndex(const std::string& name) const;
    void ChangeMainPanel(int index);
    void ChangeMainPanelToModal();
    void ChangeToPrevUsedPanel();
    void SoloPanelCanvas(int index);
    void SetActivePanelCanvas(int index, bool active);
    void ForcedDisable();
    void ForcedEnable();
    Menu* GetTopMenuOfPanel(bool ignoreMenuNoBackEvent) const;

    // ---- named buttons and UI

    void RegisterNamedButton(const std::string& name, engine::Button* button);
    void DeregisterNamedButton(const std::string& name);
    bool HasNamedButton(const std::string& name) const;
    engine::Button* GetNamedButton(const std::string& name) const;
    void ClickNamedButton(const std::string& name);
    void RegisterNamedUI(const std::string& name, engine::Transform* parent, engine::Transform* ui);
    void RefreshNamedUIParent(const std::string& name);
    void DeregisterNamedUI(const std::string& name);
    bool HasNamedUI(const std::string& name) const;
    UIOrigin GetNamedUI(const std::string& name) const;
    void ReparentTo(const std::string& name, engine::Transform* newParent, bool refreshParent);
    void ReparentToOrigin(const std::string& name);

    // ---- diagnostics

    void PrintActiveMenu() const;
    void GrabAllMenuPanel();

    // ---- the framework core's menu service

    std::vector<engine::SceneObject*> MenuPanelObjects() override;
    void OpenCreditShopModal(CostType lack, std::function<void()> yes, std::function<void()> no) override;

    // ---- life

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    // The application came back from the paused state.
    void OnApplicationPause(bool paused) override;

    // The templates of the resource folder "Menu" whose root has the name (all for an empty name), in path
    // order.
    static std::vector<engine::SceneObject*> MenuTemplates(const std::string& name);
    // Forgets the cached list of menu templates (tests that change resources).
    static void ClearTemplateCache();

    template <class V>
    void Fields(V& v) {
        v("mainMenuPanel", mainMenuPanel);
        v("modalMenuPanel", modalMenuPanel);
        v("interactCover", interactCover);
        v("menuPanel", menuPanel);
        v("startAndAllMenuDisable", startAndAllMenuDisable);
        v("defaultBackEventMenu", defaultBackEventMenu);
        v("backProc", backProc);
        v("enableGetAppFocusMenu", enableGetAppFocusMenu);
    }

private:
    template <class T>
    static T* Match(Menu* menu, const std::string& name) {
        if (!menu) return nullptr;
        T* t = dynamic_cast<T*>(menu);
        if (!t) return nullptr;
        if (!name.empty() && (!menu->sceneObject() || menu->sceneObject()->name() != name)) return nullptr;
        return t;
    }
    template <class T>
    T* FindMenu(const std::string& name) {
        if (T* pooled = FindMenuFromPool<T>(name)) return pooled;
        if (Menu* fromDictionary = FromObjectDictionary(name))
            if (T* t = dynamic_cast<T*>(fromDictionary)) return static_cast<T*>(InstantiateMenu(t));
        if (T* original = FindMenuFromResources<T>(name)) return static_cast<T*>(InstantiateMenu(original));
        return nullptr;
    }
    // The menu of the object registered under the name in the object dictionary, if any.
    Menu* FromObjectDictionary(const std::string& name) const;
    // A copy of the menu's object under the main panel, pooled with the main panel's index.
    Menu* InstantiateMenu(const Menu* original);
    void Pool(Menu* menu, int panelIndex);
    void AddActived(Menu* menu);
    void RemoveActived(Menu* menu);
    void CloseFound(Menu* menu);
    void KeepAlwaysTop();
    engine::Routine Precalculation(std::function<void()> callback);

    engine::RoutineHandle _precalculation;
};

}  // namespace QXPackage
