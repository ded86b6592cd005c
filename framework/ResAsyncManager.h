// Loads built-in resources asynchronously, one at a time, oldest request first;
// each request, served or skipped, takes at least one frame. A path already in
// the cache is answered at once (or, when it was cached while the request waited,
// from the cache when its turn comes). A cancelled request gets no callback, but
// what its load brought is cached all the same. Lives on "[ResAsync]", kept
// across scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/resources/LoadedObject.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/routines/Routine.h"
#include "framework/LoadedCast.h"

namespace QXPackage {

class ResAsyncManager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.ResAsyncManager";
    using Callback = std::function<void(const std::string&, const engine::LoadedObject&)>;

    struct ResAsyncEntity {
        std::string _path;
        std::string _type;  // the typed load's type name, or "" for any kind
        std::shared_ptr<engine::ResourceRequest> _request;
        Callback _callback;
        bool _isCanceled = false;
    };

    static inline std::vector<std::shared_ptr<ResAsyncEntity>> asyncList;
    static inline std::shared_ptr<ResAsyncEntity> currentLoading;

    static void Init();

    // Templates, sprites, textures, materials and clips load typed; other kinds untyped.
    template <class T>
    static void LoadAsync(const std::string& path, Callback callback, const std::string& tag = "") {
        LoadAsync(path, TypedName(LoadedCast<T>::TypeName()), std::move(callback), tag);
    }
    static void LoadAsync(const std::string& path, const std::string& typeName, Callback callback,
                          const std::string& tag);
    static void CancelLoad(const std::string& path);

    void Start() override;

private:
    static std::string TypedName(const std::string& typeName);
    engine::Routine Loader();
};

}  // namespace QXPackage
