/*
 * Runs queued callbacks one at a time. An entry stays at the front while it runs, and
 * ContinuAction removes it and starts the next, so each entry must lead to one such call or the
 * queue stalls.
 */
#include "game/screens/frontend/ActionQueueManager.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ActionQueueManager) {
    type.Method("RestartAction", &ActionQueueManager::RestartAction);
    type.Method("EndAction", &ActionQueueManager::EndAction);
}

void ActionQueueManager::RunFirst() {
    if (_actionList.empty()) return;
    // Runs a copy, because the callback may itself continue or clear the queue and so destroy the
    // stored entry.
    auto first = _actionList.front();
    if (first) first();
}

engine::Routine ActionQueueManager::Wait(float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    // The queue may have been emptied during the wait; RunFirst then does nothing.
    RunFirst();
}

void ActionQueueManager::RunFirstAfter(float seconds) {
    StartRoutine(Wait(seconds));
}

void ActionQueueManager::RegistAction(std::function<void()> callback) {
    _actionList.push_back(std::move(callback));
    if (_actionList.size() != 1) return;
    _actionActived = true;
    RunFirst();
}

void ActionQueueManager::RegistAction(std::function<void()> callback, float delay) {
    _actionList.push_back(std::move(callback));
    // The delay counts just for an entry that finds the queue empty; behind others it is dropped.
    if (_actionList.size() != 1) return;
    _actionActived = true;
    RunFirstAfter(delay);
}

void ActionQueueManager::RestartAction(float delayTime) {
    if (_actionList.empty() || _actionActived) return;
    _actionActived = true;
    RunFirstAfter(delayTime);
}

void ActionQueueManager::ContinuAction() {
    if (_actionList.empty()) return;
    _actionList.erase(_actionList.begin());
    if (_actionList.empty()) {
        _actionActived = false;
        return;
    }
    _actionActived = true;
    RunFirst();
}

void ActionQueueManager::ContinuAction(float delayTime) {
    if (_actionList.empty()) return;
    _actionList.erase(_actionList.begin());
    if (_actionList.empty()) {
        _actionActived = false;
        return;
    }
    _actionActived = true;
    RunFirstAfter(delayTime);
}

void ActionQueueManager::EndAction() {
    _actionList.clear();
    _actionActived = false;
}

void ActionQueueManager::OnDisable() {
    _actionList.clear();
    StopAllRoutines();
}

}  // namespace QXPackage::Vorlane
