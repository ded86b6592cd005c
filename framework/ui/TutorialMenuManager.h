// The second, simpler menu layer of story scenes, tips and tutorial screens:
// panels whose direct children are menus, opened and closed by object name.
// Its own back-key walk runs while a tutorial runs or a tip menu is open (the
// time in which the main menus ignore the key); the input action "Cancel" of
// the map "UI" does the same while a tutorial runs. Lives on the persistent
// object "[TutorialMenuManger]", made on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class InputAction;
class InputActionAsset;
class Transform;
}  // namespace engine

namespace QXPackage {

class Menu;
class TutorialMenuPanel;

class TutorialMenuManager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TutorialMenuManager";

    static inline engine::Ref<TutorialMenuManager> _instance;
    static TutorialMenuManager* Instance();

    std::shared_ptr<engine::InputActionAsset> _inputAsset;
    std::shared_ptr<engine::InputAction> _inputCancel;
    std::vector<engine::Ref<TutorialMenuPanel>> menuPanelPool;

    virtual bool IsTutorialPhase() { return false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RegisterMenuPanel(TutorialMenuPanel* panel);
    void DeregisterMenuPanel(TutorialMenuPanel* panel);
    Menu* OpenMenu(const std::string& name);
    Menu* FindMenu(const std::string& name) const;
    void CloseMenu(const std::string& name);
    void CloseMenu(engine::Transform* menuTransform);
    void CloseAllMenu();
    void DisableAllMenu();
    void BackEventProc();

    template <class V>
    void Fields(V& v) {
        v("_inputAsset", _inputAsset);
    }

private:
    int _cancelListener = -1;
    bool _duplicate = false;
};

}  // namespace QXPackage
