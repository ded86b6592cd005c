/*
 * Carries a menu through its life steps and tells the handlers on its own object about them. Open
 * and Close only answer whether that move is allowed now; Opening, Live, Closing and Dead carry
 * out the steps. Nothing here advances from Opening to Live or from Closing to Dead by itself, so
 * the caller has to make those calls. The reflection entries of the derived menu kinds are
 * registered here as well.
 */
#include "framework/ui/Menu.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/IMenuEventHandler.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/MenuWithAnimator.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage {

ENGINE_REFLECT(Menu) {
    type.Method("Live", &Menu::Live);
    type.Method("Dead", &Menu::Dead);
    type.Method("Disable", &Menu::Disable);
}
ENGINE_REFLECT(MenuImmediatlyCommon) {
    type.BaseType<Menu>();
}
ENGINE_REFLECT(MenuWithAnimatorCommon) {
    type.BaseType<Menu>();
}
ENGINE_REFLECT(MenuWithTweenCommon) {
    type.BaseType<Menu>();
}
ENGINE_REFLECT(MenuTweenOpen) {
    type.BaseType<Menu>();
}

// A copy takes over the settings only. Life step, state and the cached transform are left out,
// since they belong to the original's own object.
Menu::Menu(const Menu& other)
    : engine::Behaviour(other),
      menuLifeType(other.menuLifeType),
      menuIndexType(other.menuIndexType),
      backControl(other.backControl) {}

engine::Transform* Menu::_Transform() {
    if (!_transform) _transform = transform();
    return _transform.get();
}

engine::Canvas* Menu::OwnCanvas() const {
    return GetComponent<engine::Canvas>();
}

// A menu that is still closing may be opened again; one that is opening or live may not.
bool Menu::Open() {
    return _lifeStep == MenuLifeStep::Dead || _lifeStep == MenuLifeStep::Closing;
}

void Menu::Opening() {
    if (sceneObject()) sceneObject()->SetActive(true);
    if (menuLifeType == MenuLifeType::CanvasLive)
        if (auto* canvas = OwnCanvas()) canvas->setEnabled(true);
    // The object is active and the step is set before the handlers run, so they see the menu in
    // its new state.
    _lifeStep = MenuLifeStep::Opening;
    NotifyOpening();
}

void Menu::Live() {
    _lifeStep = MenuLifeStep::Live;
    NotifyLive();
}

bool Menu::Close() {
    return _lifeStep == MenuLifeStep::Opening || _lifeStep == MenuLifeStep::Live;
}

void Menu::Closing() {
    _lifeStep = MenuLifeStep::Closing;
    NotifyClosing();
}

// What is left depends on the life type: Stay keeps an inactive object, Instant destroys it, and
// CanvasLive keeps the object active and turns off just its canvas. No handler is told.
void Menu::Dead() {
    _lifeStep = MenuLifeStep::Dead;
    switch (menuLifeType) {
        case MenuLifeType::Stay:
            if (sceneObject()) sceneObject()->SetActive(false);
            break;
        case MenuLifeType::Instant:
            if (sceneObject()) engine::Destroy(sceneObject());
            break;
        case MenuLifeType::CanvasLive:
            if (auto* canvas = OwnCanvas()) canvas->setEnabled(false);
            break;
    }
}

void Menu::StateChange(int menuState) {
    _state = menuState;
    NotifyStateChange();
}

// The text is ignored and the stored state stays as it was; handlers are merely notified.
void Menu::StateChange(const std::string&) {
    NotifyStateChange();
}

// Ends the menu at once without the closing notice. Unlike Dead, it deactivates an Instant menu
// instead of destroying it.
void Menu::Disable() {
    _lifeStep = MenuLifeStep::Dead;
    if (menuLifeType == MenuLifeType::CanvasLive) {
        if (auto* canvas = OwnCanvas()) canvas->setEnabled(false);
    } else if (sceneObject()) {
        sceneObject()->SetActive(false);
    }
}

void Menu::MenuAction(const std::string&, const std::vector<engine::Object*>&) {}

namespace {

// The enabled handlers of the menu's own object (not its children), in component order.
template <class F>
void Notify(Menu* menu, F call) {
    // Handlers are gathered first and called afterwards, because a call may add or remove
    // components and upset a walk over the live list.
    engine::SceneObject* o = menu->sceneObject();
    if (!o) return;
    std::vector<engine::Ref<engine::Component>> handlers;
    for (auto& c : o->components())
        if (dynamic_cast<IMenuEventHandler*>(c.get()) && !c->isDestroyPending()) {
            auto* b = dynamic_cast<engine::Behaviour*>(c.get());
            if (b && !b->enabled()) continue;
            handlers.emplace_back(c.get());
        }
    // The cast is repeated on the held reference, so one that has become empty is passed over.
    for (auto& h : handlers)
        if (auto* handler = dynamic_cast<IMenuEventHandler*>(h.get())) call(*handler);
}

}  // namespace

void Menu::NotifyOpening() {
    Notify(this, [](IMenuEventHandler& h) { h.OnMenuOpening(); });
}
void Menu::NotifyLive() {
    Notify(this, [](IMenuEventHandler& h) { h.OnMenuLive(); });
}
void Menu::NotifyClosing() {
    Notify(this, [](IMenuEventHandler& h) { h.OnMenuClosing(); });
}
void Menu::NotifyStateChange() {
    Notify(this, [](IMenuEventHandler& h) { h.OnMenuStateChange(); });
}

// Picks the targets that finish last. Opening counts delay plus time, closing the time alone: with
// opens of 0.2 + 0.3 and 0 + 0.4 and closes of 0.1 and 0.4, the open index is 0 and the close
// index 1. Ties keep the earlier target, and starting from -1 lets a time of 0 count.
TweenEndTargets TweenEndTargets::Choose(const std::vector<TweenTarget>& targets) {
    TweenEndTargets ends;
    float bestOpen = -1, bestClose = -1;
    for (size_t i = 0; i < targets.size(); ++i) {
        float open = targets[i].delay + targets[i].openiningTime;
        if (open > bestOpen) {
            bestOpen = open;
            ends.openIndex = int(i);
        }
        if (targets[i].closingTime > bestClose) {
            bestClose = targets[i].closingTime;
            ends.closeIndex = int(i);
        }
    }
    return ends;
}

}  // namespace QXPackage
