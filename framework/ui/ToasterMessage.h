// The toast queue: short messages that pop up over the screens one at a time,
// each for 2 s of real time (game pause and time scale do not stretch it), in the
// order they came. A text already waiting or on screen is dropped; at most 4
// toasts wait, a fifth pushes out the oldest waiting one unshown. Toasts queued
// in the first 0.5 s of game time after the service was made wait for that
// start-up delay. Callers reach it through Instance() and skip the call when
// there is none. Waiting toasts live under storeAnchor (oldest first), the one on
// screen under displayAnchor; the last one stays up 0.5 s after its turn.
// Disabling the service stops its show routine; the toasts it leaves waiting
// are shown from the next one popped after it is enabled again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"

namespace QXPackage {

class ToasterMessageWithImageText;

class ToasterMessage : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.ToasterMessage";
    static constexpr int MaxWaiting = 4;
    static constexpr float ShowSeconds = 2.0f;
    static constexpr float TrailSeconds = 0.5f;
    static constexpr float StartDelaySeconds = 0.5f;

    // The last one created; null when there is none.
    static ToasterMessage* Instance() { return _instance.get(); }

    engine::Ref<engine::Transform> storeAnchor;
    engine::Ref<engine::Transform> displayAnchor;
    // Resource path of the template of one toast (a ToasterMessageWithImageText).
    std::string _template;
    // Plays "pop" each time a toast is shown.
    engine::Ref<engine::Animator> anim;
    // The show routine has a toast on screen.
    bool isPoped = false;
    // The start-up delay has not passed yet.
    bool waiting = true;

    void PopMessage(const std::string& text, std::shared_ptr<engine::Sprite> picture = nullptr,
                    const std::string& sound = "");
    // Ends the start-up delay and shows what has been queued meanwhile.
    void WaitTime();

    // The toasts waiting, oldest first, and the one on screen (null when none).
    std::vector<ToasterMessageWithImageText*> Waiting() const;
    ToasterMessageWithImageText* OnScreen() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("storeAnchor", storeAnchor);
        v("displayAnchor", displayAnchor);
        v("_template", _template);
        v("anim", anim);
    }

private:
    engine::Routine Show();
    void StartShowing();

    static inline engine::Ref<ToasterMessage> _instance;
};

}  // namespace QXPackage
