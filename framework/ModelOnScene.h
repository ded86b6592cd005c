// Scene models: one component of a class for the whole process, kept across scene
// loads. The start-up load creates the missing ones on objects named "[Class]";
// a copy that a later scene brings in destroys its own object. A class C derives
// from ModelOnScene<C> and is registered with `type.BaseType<ModelOnScene<>>()`.
// These stand outside any namespace.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

template <class T = void>
class ModelOnScene;

template <>
class ModelOnScene<void> : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "ModelOnScene";

    // Start-up: for every scene model class without a live component, creates one.
    static void OnLoad();
};

template <class T>
class ModelOnScene : public ModelOnScene<void> {
public:
    static T* Instance() { return _instance.get(); }

    // Registration when the component is created; overrides call this first.
    void Awake() override {
        if (_instance) {
            engine::Destroy(sceneObject());
            return;
        }
        _instance = static_cast<T*>(this);
        engine::DontDestroyOnLoad(sceneObject());
    }

private:
    static inline engine::Ref<T> _instance;
};
