// The scene walks that run every frame (cameras, lights, bodies, GUI behaviours):
// what FindObjectsOfType finds, in the same order, but with the cast worked out
// once per component class instead of once per component, as most of a scene's
// components are of a few classes and a failing cast walks the class tree.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class ComponentScan {
public:
    template <class T>
    static std::vector<T*> Find(bool includeInactive = false) {
        std::vector<T*> out;
        thread_local std::vector<SceneObject*> all;
        all.clear();
        detail::CollectObjects(all, includeInactive);
        for (auto* o : all)
            for (auto& c : o->components())
                if (T* t = As<T>(c.get()))
                    if (!c->isDestroyPending() && (includeInactive || c->isLive() || !c->isBehaviour()))
                        out.push_back(t);
        return out;
    }

    // The component as a T, or null.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            // Per thread, so that the walks of the drawing threads need no lock.
            thread_local std::unordered_map<const std::type_info*, bool> isT;
            auto [it, added] = isT.try_emplace(&typeid(*c), false);
            if (added) it->second = dynamic_cast<T*>(c) != nullptr;
            return it->second ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
};

}  // namespace engine
