// The typed menu base: every concrete menu class T derives from it through one
// of the menu kinds, and the latest copy created is T's Instance (kept after the
// copy is destroyed, where it reads as null).
#pragma once

#include "engine/core/Object.h"
#include "framework/ui/Menu.h"

namespace QXPackage {

template <class T>
class TypedMenu : public Menu {
public:
    static T* Instance() { return _instance.get(); }

    void Awake() override { OnCreate(); }
    // The creation hook: registers this copy as Instance.
    virtual void OnCreate() { _instance = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace QXPackage
