// The popup queue of a scene: popups that must not overlap (the attendance
// reward) are queued as callbacks and shown one after another. The first entry
// is the one running; the popup's ActionQueueUtil advances the queue when the
// popup closes. Waits count real time, so a paused game still moves the queue.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class ActionQueueManager : public Singleton<ActionQueueManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ActionQueueManager";

    std::vector<std::function<void()>> _actionList;
    bool _actionActived = false;

    void RegistAction(std::function<void()> callback);
    void RegistAction(std::function<void()> callback, float delay);
    void RestartAction(float delayTime);
    // The running popup has ended: the next entry runs at once.
    void ContinuAction();
    void ContinuAction(float delayTime);
    void EndAction();

    void OnDisable() override;

private:
    void RunFirst();
    void RunFirstAfter(float seconds);
    engine::Routine Wait(float seconds);
};

}  // namespace QXPackage::Vorlane
