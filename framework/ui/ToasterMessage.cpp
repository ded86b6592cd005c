/*
 * Queues toasts as child objects of two anchors, so the hierarchy itself is the queue and no
 * separate list is kept. PopMessage builds a toast and puts it under storeAnchor; the Show routine
 * moves the first one to displayAnchor, waits, and reads the queue again, so toasts added
 * meanwhile are picked up by the running loop. isPoped and waiting decide whether PopMessage must
 * start that routine itself; WaitTime starts it for toasts queued during the delay.
 */
#include "framework/ui/ToasterMessage.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/Utility.h"
#include "framework/ui/ToasterMessageWithImageText.h"

namespace QXPackage {
namespace {

// The toasts under an anchor that are not on their way out, in sibling order.
std::vector<ToasterMessageWithImageText*> ToastsUnder(engine::Transform* anchor) {
    std::vector<ToasterMessageWithImageText*> out;
    if (!anchor) return out;
    for (engine::Transform* child : anchor->children()) {
        engine::SceneObject* o = child->sceneObject();
        // A toast marked for destruction can still be listed as a child; counting it would block a
        // repeat of its text or fill a waiting place.
        if (o->isDestroyPending()) continue;
        if (auto* toast = o->GetComponent<ToasterMessageWithImageText>()) out.push_back(toast);
    }
    return out;
}

void PlaceUnder(engine::SceneObject* toast, engine::Transform* anchor) {
    // Parent first: the local values set next are relative to the anchor, so the toast lands
    // exactly on it at local scale 1.
    toast->transform()->SetParent(anchor);
    toast->transform()->setLocalPosition(glm::vec3(0.0f));
    toast->transform()->setLocalScale(glm::vec3(1.0f));
}

void DestroyToastsUnder(engine::Transform* anchor) {
    for (auto* toast : ToastsUnder(anchor)) engine::Destroy(toast->sceneObject());
}

}  // namespace

ENGINE_REFLECT(ToasterMessage) {
    // The name must match the string given to Invoke and IsInvoking.
    type.Method("WaitTime", &ToasterMessage::WaitTime);
}

void ToasterMessage::Awake() {
    _instance = this;
    waiting = true;
    Invoke("WaitTime", StartDelaySeconds);
}

// Enabled again before the start-up delay ended (disabling drops the delayed call).
void ToasterMessage::OnEnable() {
    if (waiting && !IsInvoking("WaitTime")) Invoke("WaitTime", StartDelaySeconds);
}

// The show routine stops with the object; nothing is on screen any more as far as
// the queue goes, so the next toast starts showing again.
void ToasterMessage::OnDisable() {
    isPoped = false;
}

void ToasterMessage::OnDestroy() {
    // A newer instance may have taken over already, and its reference must survive.
    if (_instance.get() == this) _instance = nullptr;
}

std::vector<ToasterMessageWithImageText*> ToasterMessage::Waiting() const {
    return ToastsUnder(storeAnchor.get());
}

ToasterMessageWithImageText* ToasterMessage::OnScreen() const {
    auto shown = ToastsUnder(displayAnchor.get());
    return shown.empty() ? nullptr : shown.back();
}

void ToasterMessage::PopMessage(const std::string& text, std::shared_ptr<engine::Sprite> picture,
                                const std::string& sound) {
    if (!storeAnchor || !displayAnchor) {
        engine::Log::Error("ToasterMessage: the anchors are not set");
        return;
    }
    for (auto* toast : ToastsUnder(storeAnchor.get()))
        if (toast->text() == text) return;
    for (auto* toast : ToastsUnder(displayAnchor.get()))
        if (toast->text() == text) return;

    engine::SceneObject* proto = engine::Resources::LoadTemplate(_template);
    engine::SceneObject* copy = proto ? engine::Instantiate(proto) : nullptr;
    ToasterMessageWithImageText* toast =
        copy ? copy->GetComponentInChildren<ToasterMessageWithImageText>(true) : nullptr;
    if (!toast) {
        engine::Log::Errorf("ToasterMessage: the toast template '{}' has no ToasterMessageWithImageText",
                            _template);
        if (copy) engine::Runtime::Get().DestroyNow(copy);
        return;
    }
    copy->transform()->setPosition(storeAnchor->position());
    copy->transform()->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    toast->Init(std::move(picture), text, sound);

    auto queued = ToastsUnder(storeAnchor.get());
    // Makes room before the new toast is added: with 4 waiting, 4 > 3 removes the oldest, leaving
    // 3 plus the new one.
    if (int(queued.size()) > MaxWaiting - 1) engine::Runtime::Get().DestroyNow(queued.front()->sceneObject());
    PlaceUnder(copy, storeAnchor.get());

    if (!isPoped && !waiting) StartShowing();
}

void ToasterMessage::WaitTime() {
    waiting = false;
    if (!ToastsUnder(storeAnchor.get()).empty()) {
        StopAllRoutines();
        StartRoutine(Show());
    }
}

void ToasterMessage::StartShowing() {
    sceneObject()->SetActive(true);
    // Ends a Show still in its trailing wait, so that it can't destroy the toast the new one puts
    // on screen.
    StopAllRoutines();
    StartRoutine(Show());
}

engine::Routine ToasterMessage::Show() {
    for (;;) {
        auto queued = ToastsUnder(storeAnchor.get());
        if (queued.empty()) break;
        transform()->SetAsLastSibling();
        // Must run before the next toast is placed, or that toast would be destroyed with the old
        // one.
        DestroyToastsUnder(displayAnchor.get());
        ToasterMessageWithImageText* next = queued.front();
        PlaceUnder(next->sceneObject(), displayAnchor.get());
        isPoped = true;
        if (anim) anim->Play("pop", 0, 0.0f);
        next->PopSound();
        co_await Utility::WaitForRealSeconds(ShowSeconds);
    }
    // Cleared before the trailing wait, so a toast popped in that half second starts a new Show at
    // once.
    isPoped = false;
    co_await Utility::WaitForRealSeconds(TrailSeconds);
    DestroyToastsUnder(displayAnchor.get());
}

}  // namespace QXPackage
