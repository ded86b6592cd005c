// Sends one pointer event to the live components of an object that implement
// its handler interface, or finds the nearest such object up the hierarchy.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

class PointerEventData;

class ExecuteEvents {
public:
    template <class Handler>
    static bool HasHandler(const SceneObject* o) {
        if (!o || !o->activeInHierarchy()) return false;
        for (auto& c : o->components())
            if (c->isLive() && dynamic_cast<Handler*>(c.get())) return true;
        return false;
    }

    // The object itself or its nearest parent that takes the event.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* o) {
        for (; o; o = o->transform()->parent() ? o->transform()->parent()->sceneObject() : nullptr)
            if (HasHandler<Handler>(o)) return o;
        return nullptr;
    }

    // Calls fn on each live handler of the object; false when it has none.
    template <class Handler, class Fn>
    static bool Execute(SceneObject* o, Fn&& fn) {
        if (!HasHandler<Handler>(o)) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : o->components())
            if (c->isLive() && dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
        for (auto& t : targets)
            if (Component* c = t.get(); c && c->isLive()) fn(*dynamic_cast<Handler*>(c));
        return true;
    }

    // Sends to the nearest object up from o that takes it; returns that object.
    template <class Handler, class Fn>
    static SceneObject* ExecuteHierarchy(SceneObject* o, Fn&& fn) {
        SceneObject* target = GetEventHandler<Handler>(o);
        if (target) Execute<Handler>(target, fn);
        return target;
    }
};

}  // namespace engine
