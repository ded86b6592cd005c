/*
 * Shows a target object at once or after a delay, and switches off its own object after a short
 * wait. The delayed steps run as routines, and _state tells which one is pending so that the
 * opposite call can stop it. Disabling stops the routines and ends the subscription to the tip
 * manager.
 */
#include "samples/pellon/UIMiniTip.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "framework/ui/UITipManager.h"
#include "samples/pellon/OnButtonCloseTip.h"

namespace QXPackage::Pellon {

namespace {

void Show(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void OnButtonCloseTip::ButtonAct() {
    UITipManager::CloseTipGroup();
}

void UIMiniTip::OnEnable() {
    _state = Idle;
    Show(_target.get(), false);
    UITipManager* manager = UITipManager::Instance();
    if (!manager) {
        // With no manager there are no open tips to wait for.
        EnableTip();
        return;
    }
    if (!UITipManager::_IsWaitTipClose) EnableTip();
    // Subscribed even when the tip was enabled just above, so a later closing of all tips runs
    // EnableTip again.
    manager->_onAllOpenedTipClose += QXListener<>(this, &UIMiniTip::OnAllOpenedTipClose);
    // Remembered so that OnDisable unsubscribes from the same manager.
    _listening = manager;
}

void UIMiniTip::OnDisable() {
    StopAllRoutines();
    if (_listening) _listening->_onAllOpenedTipClose -= QXListener<>(this, &UIMiniTip::OnAllOpenedTipClose);
    _listening = nullptr;
}

void UIMiniTip::OnAllOpenedTipClose() {
    EnableTip();
}

void UIMiniTip::EnableTip() {
    // A repeated call starts the delay afresh and leaves no older routine running beside it.
    StopAllRoutines();
    if (_delayTime == 0) {
        Show(_target.get(), true);
        return;
    }
    _state = Opening;
    // The lambda takes the object as a parameter because a coroutine keeps its parameters, while
    // captures would be lost with the temporary lambda.
    StartRoutine([](UIMiniTip* self) -> engine::Routine {
        co_await engine::WaitRealSeconds(self->_delayTime);
        Show(self->_target.get(), true);
        self->_state = Idle;
    }(this));
}

void UIMiniTip::ActiveTip() {
    engine::Log::Info(" == open");
    // A pending close would otherwise still switch the object off moments after this call.
    if (_state == Closing) {
        StopAllRoutines();
        _state = Idle;
    }
    sceneObject()->SetActive(true);
}

void UIMiniTip::DeactiveTip() {
    engine::Log::Info(" == close");
    // Stops the delayed opening, so the target does not appear during the close.
    if (_state == Opening) StopAllRoutines();
    _state = Closing;
    StartRoutine([](UIMiniTip* self) -> engine::Routine {
        co_await engine::WaitSeconds(0.1);
        self->_state = Idle;
        self->sceneObject()->SetActive(false);
    }(this));
}

}  // namespace QXPackage::Pellon

ENGINE_REFLECT(QXPackage::Pellon::OnButtonCloseTip) {
    type.BaseType<QXPackage::OnButtonAction>();
}

ENGINE_REFLECT(QXPackage::Pellon::UIMiniTip) {
    using T = QXPackage::Pellon::UIMiniTip;
    type.Method("EnableTip", &T::EnableTip);
    type.Method("ActiveTip", &T::ActiveTip);
    type.Method("DeactiveTip", &T::DeactiveTip);
    type.Method("OnAllOpenedTipClose", &T::OnAllOpenedTipClose);
}
