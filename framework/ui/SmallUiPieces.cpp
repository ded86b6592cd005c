// Buttons, select and disable hooks and animation-event hooks that designers
// put on UI objects.
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/ui/AnimOption.h"
#include "framework/ui/DisableDebug.h"
#include "framework/ui/DisableLink.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/OnButtonDebug.h"
#include "framework/ui/OnButtonToggleMenu.h"
#include "framework/ui/OnButtonToggleObject.h"
#include "framework/ui/OnSelectAudio.h"
#include "framework/ui/bTest.h"

namespace QXPackage {

ENGINE_REFLECT(OnButtonToggleMenu) {
    type.BaseType<OnButtonAction>();
}
ENGINE_REFLECT(OnButtonToggleObject) {
    type.BaseType<OnButtonAction>();
}
ENGINE_REFLECT(OnButtonDebug) {
    type.BaseType<OnButtonAction>();
}
ENGINE_REFLECT(bTest) {}
ENGINE_REFLECT(OnSelectAudio) {}
ENGINE_REFLECT(DisableDebug) {}
ENGINE_REFLECT(DisableLink) {}
// These strings are the names the methods are registered under, so renaming a method in C++ need
// not change them, while changing a string changes the registered name.
ENGINE_REFLECT(AnimOption) {
    type.Method("AudioPlay", &AnimOption::AudioPlay);
    type.Method("SetText", &AnimOption::SetText);
    type.Method("DisableObj", &AnimOption::DisableObj);
}

void OnButtonToggleMenu::ButtonAct() {
    MenuManager* menus = MenuManager::Instance();
    if (!menus) return;
    // The manager's list of active menus decides the direction, so the button keeps no state and
    // stays right when something else opened or closed the menu.
    if (menus->FindMenuFromActived<Menu>(menu))
        menus->CloseMenu<Menu>(menu);
    else
        menus->OpenMenu<Menu>(menu);
}

void OnButtonToggleObject::ButtonAct() {
    // Flips the object's own flag, not its effective state: under an inactive parent the flag
    // changes but the object stays hidden.
    if (_target) _target->SetActive(!_target->activeSelf());
}

void OnButtonDebug::ButtonAct() {
    engine::Log::Info(code);
}

// Logs the code of each debug button on this same object, without any button being pressed.
void bTest::OnEnable() {
    for (auto* button : sceneObject()->GetComponents<OnButtonDebug>()) engine::Log::Info(button->code);
}

void bTest::OnSelect() {
    engine::Log::Info("aaa--");
}

void OnSelectAudio::OnSelect() {
    Audio::PlayOneShot(soundName);
}

void DisableDebug::OnDisable() {
    engine::Log::Info("disable!");
}

// Works one way: the linked objects go off with this one, and this hook does not bring them back.
// Empty entries are passed over.
void DisableLink::OnDisable() {
    for (auto& o : _target)
        if (o) o->SetActive(false);
}

void AnimOption::AudioPlay(const std::string& name) {
    Audio::PlayOneShot(name);
}

// Without a target the text is dropped silently.
void AnimOption::SetText(const std::string& text) {
    if (targetText) targetText->text = text;
}

void AnimOption::DisableObj() {
    sceneObject()->SetActive(false);
}

}  // namespace QXPackage
