// Marks the start screen's cover so that anything can show or hide it.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace QXPackage {

class MarkerStartScreenCover : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.MarkerStartScreenCover";

    static inline engine::Ref<MarkerStartScreenCover> Instance;
    engine::Ref<engine::SceneObject> anchor;

    static void EnableCover() { Show(true); }
    static void DisableCover() { Show(false); }

    void Awake() override { Instance = this; }
    // Only the current marker clears the shared reference, so disabling an older one leaves its
    // successor in place.
    void OnDisable() override {
        if (Instance.get() == this) Instance.reset();
    }

    template <class V>
    void Fields(V& v) {
        v("anchor", anchor);
    }

private:
    static void Show(bool on) {
        // With no marker on record, a search finds one and keeps it for later calls. Without a
        // marker or an anchor the request does nothing.
        if (!Instance) Instance = engine::FindObjectOfType<MarkerStartScreenCover>();
        if (Instance && Instance->anchor) Instance->anchor->SetActive(on);
    }
};

}  // namespace QXPackage
