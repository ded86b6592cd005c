// Base of everything that lives in the scene or is loaded as an asset: a name and
// an instance id, plus the handle through which Ref<T> learns that it is gone.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; cleared when the object is freed.
struct ObjectHandle {
    Object* target = nullptr;
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: new id and handle, same name.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int instanceId() const { return _id; }
    const std::shared_ptr<ObjectHandle>& handle() const { return _handle; }

private:
    std::string _name;
    int _id;
    std::shared_ptr<ObjectHandle> _handle;
};

// A reference to an object that reads as null once the object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _handle(target ? static_cast<const Object*>(target)->handle() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!_handle || !_handle->target) return nullptr;
        return static_cast<T*>(_handle->target);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { _handle.reset(); }

private:
    std::shared_ptr<ObjectHandle> _handle;
};

}  // namespace engine
