// Any engine object loaded by path: a shared data asset (kept alive by the
// handle) or an object template (kept by the resource cache; the handle reads
// null once the template is unloaded). In data it is written as a resource path.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

class LoadContext;
class SceneObject;

class LoadedObject {
public:
    LoadedObject() = default;
    LoadedObject(std::nullptr_t) {}
    explicit LoadedObject(std::shared_ptr<Object> asset) : _asset(std::move(asset)) {}
    static LoadedObject Template(SceneObject* prototype);

    Object* get() const { return _asset ? _asset.get() : _object.get(); }
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(get());
    }
    template <class T>
    std::shared_ptr<T> AsAsset() const {
        return std::dynamic_pointer_cast<T>(_asset);
    }
    SceneObject* AsTemplate() const;
    const std::shared_ptr<Object>& asset() const { return _asset; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const LoadedObject& o) const { return get() == o.get(); }

    // Reads a resource path (an asset or a template); null reads as none.
    void ReadJson(const nlohmann::json& j, LoadContext& ctx);

private:
    std::shared_ptr<Object> _asset;
    Ref<Object> _object;
};

}  // namespace engine
