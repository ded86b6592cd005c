// An object of a scene: a name, an active switch, a layer and a tag, a Transform
// and the components attached to it. Created, copied and destroyed through the
// runtime so that lifecycle hooks run in the right order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
class TypeInfo;

class SceneObject : public Object {
public:
    // A new active object in the active scene (or under parent).
    static SceneObject* Create(std::string name, Transform* parent = nullptr);

    ~SceneObject() override;

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    bool isPrototype() const { return _prototype; }
    bool isDestroyPending() const { return _destroyPending; }

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Calls the registered method of that name (no parameters) on every component
    // of this object, or of this object and every object below it.
    void SendMessage(const std::string& method);
    void BroadcastMessage(const std::string& method);

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend class ObjectBuilder;
    friend SceneObject* Instantiate(const SceneObject* original, Transform* parent);
    SceneObject(std::string name);

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _prototype = false;  // a loaded template: never live, never in a scene
    bool _destroyPending = false;
    int _layer = 0;
    std::string _tag = "Untagged";
};

// Copies an object with its children and components; the copy keeps the name.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr);
// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(Object* object);
void Destroy(Object* object, float delay);
// Destroys at once (disable and destroy hooks run now); for tools and clean-ups
// that must not leave the object for the rest of the frame.
void DestroyImmediate(Object* object);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(SceneObject* object);
// The first live component of type T in the loaded scenes, in hierarchy order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
SceneObject* FindSceneObject(std::string_view name);

namespace detail {
void CollectObjects(std::vector<SceneObject*>& out, bool includeInactive);
// Hierarchy access for the templates below, which may be read before Transform is complete.
const std::vector<Transform*>& ChildrenOf(const Transform* t);
Transform* ParentOf(const Transform* t);
SceneObject* ObjectOf(const Transform* t);
}  // namespace detail

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* SceneObject::AddComponent() {
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : _components)
        if (!c->isDestroyPending())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (!c->isDestroyPending())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : detail::ChildrenOf(_transform))
        if (auto* t = detail::ObjectOf(child)->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : detail::ChildrenOf(_transform))
        for (auto* t : detail::ObjectOf(child)->template GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (Transform* t = _transform; t; t = detail::ParentOf(t))
        if (auto* c = detail::ObjectOf(t)->template GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Instantiate(const T* originalComponent, Transform* parent) {
    const SceneObject* src = originalComponent->sceneObject();
    SceneObject* copy = Instantiate(src, parent);
    if (!copy) return nullptr;
    // The same component by position among the source's components.
    const auto& a = src->components();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].get() == originalComponent) return static_cast<T*>(copy->components()[i].get());
    return copy->GetComponent<T>();
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    std::vector<SceneObject*> all;
    detail::CollectObjects(all, includeInactive);
    for (auto* o : all)
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()))
                if (!c->isDestroyPending() && (includeInactive || c->isLive() || !c->isBehaviour())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    std::vector<SceneObject*> all;
    detail::CollectObjects(all, includeInactive);
    for (auto* o : all)
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()))
                if (!c->isDestroyPending() && (includeInactive || c->isLive() || !c->isBehaviour()))
                    out.push_back(t);
    return out;
}

}  // namespace engine
