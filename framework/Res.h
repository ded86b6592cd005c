// The resource registry: named resource paths collected at start-up from the
// providers in "Res" (later entries replace earlier ones of the same name), a
// cache of loaded objects by path (which may hold none: a path tried and not
// found is not tried again until its entry is cleared), loads, copies of
// templates, and asynchronous loads through ResAsyncManager. Unknown names give
// none and a log line; asking for another type than the cached object's is a
// caller error: none and an error line.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/LoadedObject.h"
#include "engine/resources/Resources.h"
#include "framework/LoadedCast.h"
#include "framework/ResData.h"
#include "framework/ResObj.h"

namespace QXPackage {

class Res {
public:
    using AsyncCallback = std::function<void(const std::string&, const engine::LoadedObject&)>;

    static inline std::map<std::string, engine::LoadedObject> _pathCache;
    static inline std::map<std::string, ResData> _preparedDict;

    static void InitResourceEntity();

    // The registered resource, not stored in the cache.
    static engine::LoadedObject Load(const std::string& name);
    template <class T>
    static Loaded<T> Load(const std::string& name) {
        const ResData* data = Find(name);
        return data ? LoadFromPathAndDontCache<T>(data->path) : nullptr;
    }

    static engine::LoadedObject LoadFromPath(const std::string& path);
    template <class T>
    static Loaded<T> LoadFromPath(const std::string& path) {
        return As<T>(LoadFromPath(path), path);
    }
    template <class T>
    static Loaded<T> LoadFromPathAndDontCache(const std::string& path) {
        if (auto it = _pathCache.find(path); it != _pathCache.end()) return As<T>(it->second, path);
        return LoadedCast<T>::From(engine::Resources::LoadObject(path, LoadedCast<T>::TypeName()));
    }
    static engine::LoadedObject LoadFromPathAndDontCache(const std::string& path);
    template <class T>
    static Loaded<T> LoadfromCache(const std::string& path) {
        auto it = _pathCache.find(path);
        return it == _pathCache.end() ? nullptr : As<T>(it->second, path);
    }

    static void AddObjectToCache(const std::string& path, const engine::LoadedObject& obj);
    static void ClearCacheOfPath(const std::string& path);
    static void ClearCache(const std::string& name);
    static void ClearAllCache(bool unloadUnusedAssets);

    static void LoadAsync(const std::string& name, AsyncCallback callback);
    static void LoadAsyncFromPath(const std::string& path, AsyncCallback callback);

    static engine::SceneObject* InstanceResource(const std::string& name, engine::SceneObject* parentObject);
    static engine::SceneObject* InstanceResource(const std::string& name, const glm::vec3& pos,
                                                 const glm::quat& rot, engine::SceneObject* parentObject);
    static engine::SceneObject* InstanceResource(const std::string& name, const std::string& parentTag);
    static engine::SceneObject* InstanceResource(const std::string& name, const glm::vec3& pos,
                                                 const glm::quat& rot, const std::string& parentTag);
    static engine::SceneObject* InstanceObj(const engine::SceneObject* obj,
                                            engine::SceneObject* parentObject);
    static engine::SceneObject* InstanceObj(const engine::SceneObject* obj, const glm::vec3& pos,
                                            const glm::quat& rot, engine::SceneObject* parentObject);
    static engine::SceneObject* InstanceObj(const engine::SceneObject* obj, const std::string& parentTag);
    static engine::SceneObject* InstanceObj(const engine::SceneObject* obj, const glm::vec3& pos,
                                            const glm::quat& rot, const std::string& parentTag);

private:
    static const ResData* Find(const std::string& name);
    static void WrongType(const std::string& path, const std::string& wanted);
    template <class T>
    static Loaded<T> As(const engine::LoadedObject& o, const std::string& path) {
        auto t = LoadedCast<T>::From(o);
        if (o && !t) WrongType(path, LoadedCast<T>::TypeName());
        return t;
    }
};

template <class T>
Loaded<T> ResData::Load(bool caching) const {
    return caching ? Res::LoadFromPath<T>(path) : Res::LoadFromPathAndDontCache<T>(path);
}

template <class T>
Loaded<T> ResObj::Load() const {
    return Res::LoadFromPath<T>(path);
}

}  // namespace QXPackage
