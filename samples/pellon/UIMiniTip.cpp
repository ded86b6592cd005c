#include "samples/pellon/UIMiniTip.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/UITipManager.h"
#include "samples/pellon/OnButtonCloseTip.h"

namespace QXPackage::Pellon {

ENGINE_REFLECT(OnButtonCloseTip) {
    type.BaseType<OnButtonAction>();
}
ENGINE_REFLECT(UIMiniTip) {
    type.Method("EnableTip", &UIMiniTip::EnableTip);
    type.Method("ActiveTip", &UIMiniTip::ActiveTip);
    type.Method("DeactiveTip", &UIMiniTip::DeactiveTip);
}

void OnButtonCloseTip::ButtonAct() {
    UITipManager::CloseTipGroup();
}

void UIMiniTip::OnEnable() {
    _state = Idle;
    if (_target) _target->SetActive(false);
    UITipManager* tips = UITipManager::Instance();
    if (!tips) {
        EnableTip();
        return;
    }
    if (!UITipManager::_IsWaitTipClose) EnableTip();
    tips->_onAllOpenedTipClose += {this, &UIMiniTip::OnAllOpenedTipClose};
    _listening = true;
}

void UIMiniTip::OnDisable() {
    StopAllRoutines();
    _open = {};
    _close = {};
    if (_listening)
        if (UITipManager* tips = UITipManager::Instance())
            tips->_onAllOpenedTipClose -= {this, &UIMiniTip::OnAllOpenedTipClose};
    _listening = false;
}

void UIMiniTip::OnAllOpenedTipClose() {
    EnableTip();
}

void UIMiniTip::Stop(engine::RoutineHandle& handle) {
    if (handle.valid()) StopRoutine(handle);
    handle = {};
}

void UIMiniTip::EnableTip() {
    Stop(_open);
    Stop(_close);
    if (_delayTime == 0) {
        if (_target) _target->SetActive(true);
        return;
    }
    _state = Opening;
    _open = StartRoutine(ShowLater());
}

engine::Routine UIMiniTip::ShowLater() {
    co_await engine::WaitRealSeconds(_delayTime);
    if (_target) _target->SetActive(true);
    _state = Idle;
}

void UIMiniTip::ActiveTip() {
    engine::Log::Info(" == open");
    if (_state == Closing) Stop(_close);
    sceneObject()->SetActive(true);
}

void UIMiniTip::DeactiveTip() {
    engine::Log::Info(" == close");
    if (_state == Opening) Stop(_open);
    _state = Closing;
    _close = StartRoutine(HideLater());
}

engine::Routine UIMiniTip::HideLater() {
    co_await engine::WaitSeconds(0.1);
    _state = Idle;
    sceneObject()->SetActive(false);
}

}  // namespace QXPackage::Pellon
