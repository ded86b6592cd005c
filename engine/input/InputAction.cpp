/*
 * Performs named actions when one of their keys goes down, and looks actions up in an asset's
 * maps. Enabling puts an action in a list shared by the process; UpdateEnabled walks that list
 * once the frame's keys are known, stamps the frame number and calls the listeners.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// The list holds plain pointers and owns nothing, so an action has to leave it before it dies; the
// destructor sees to that through Disable.
std::vector<InputAction*>& EnabledActions() {
    static std::vector<InputAction*> list;
    return list;
}

}  // namespace

ENGINE_REFLECT(InputActionAsset) {}

InputAction::InputAction(std::string name, std::vector<std::string> bindings)
    : _name(std::move(name)), _bindings(std::move(bindings)) {}

// A copy has the same name and keys, but no listeners and starts disabled.
InputAction::InputAction(const InputAction& other) : _name(other._name), _bindings(other._bindings) {}

InputAction::~InputAction() {
    Disable();
}

void InputAction::Enable() {
    // Without this test a second Enable would list the action twice.
    if (_enabled) return;
    _enabled = true;
    EnabledActions().push_back(this);
}

void InputAction::Disable() {
    if (!_enabled) return;
    _enabled = false;
    std::erase(EnabledActions(), this);
}

bool InputAction::WasPerformedThisFrame() const {
    return _performedFrame == Time::frameCount();
}

int InputAction::AddPerformedListener(std::function<void(InputAction&)> fn) {
    // Ids count up from 1 and are not reused, so listeners run in the order they were added.
    int id = _nextListener++;
    _listeners[id] = std::move(fn);
    return id;
}

void InputAction::RemovePerformedListener(int id) {
    _listeners.erase(id);
}

bool InputAction::Triggered() const {
    for (auto& b : _bindings) {
        KeyCode k = KeyCodeFromName(b);
        if (k != KeyCode::None && Input::GetKeyDown(k)) return true;
    }
    return false;
}

void InputAction::UpdateEnabled() {
    // The walk uses a copy because listeners may change the list; an action enabled during it
    // waits for the next call.
    auto actions = EnabledActions();
    for (auto* a : actions) {
        // A listener may disable or destroy other actions.
        if (std::find(EnabledActions().begin(), EnabledActions().end(), a) == EnabledActions().end())
            continue;
        if (!a->Triggered()) continue;
        a->_performedFrame = Time::frameCount();
        // Listeners are copied as well, so one may add or remove others; such changes take effect
        // the next time the action is performed.
        auto listeners = a->_listeners;
        for (auto& [id, fn] : listeners) fn(*a);
    }
}

std::shared_ptr<InputActionMap> InputActionAsset::FindActionMap(std::string_view name) const {
    for (auto& m : maps)
        if (m && m->name == name) return m;
    return nullptr;
}

std::shared_ptr<InputAction> InputActionAsset::FindAction(std::string_view path) const {
    // "UI/Cancel" is split at its first slash and searched in that map alone; without a slash, the
    // first map that has the action wins.
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        auto map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (auto& m : maps)
        if (m)
            if (auto a = m->FindAction(path)) return a;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& m : maps)
        if (m) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps)
        if (m) m->Disable();
}

std::shared_ptr<InputActionAsset> InputActionAsset::Default() {
    // Each call builds a separate asset whose action is still disabled, so the caller has to
    // enable it.
    auto asset = std::make_shared<InputActionAsset>();
    asset->setName("DefaultInputActions");
    auto ui = std::make_shared<InputActionMap>();
    ui->name = "UI";
    ui->actions.push_back(
        std::make_shared<InputAction>("Cancel", std::vector<std::string>{"<Keyboard>/escape"}));
    asset->maps.push_back(ui);
    return asset;
}

}  // namespace engine
