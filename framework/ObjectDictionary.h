// The object dictionary: named objects collected at start-up from the providers
// in "Object" (a later entry of a name replaces an earlier one), so that menus
// and state machines ask for objects by name. Bundle entries load their asset
// from the bundle when asked for with a type. Unknown names give none and a log line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "framework/AssetBundleManager.h"
#include "framework/LoadedCast.h"
#include "framework/ObjData.h"

namespace QXPackage {

class ObjectDictionary : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.ObjectDictionary";

    static inline std::unordered_map<std::string, std::shared_ptr<ObjData>> _preparedDict;

    static void Init();
    static std::shared_ptr<ObjData> GetObjData(const std::string& name);
    // The entry's object when it is referenced directly; none for bundle entries.
    static engine::LoadedObject GetObject(const std::string& name);
    template <class T>
    static Loaded<T> GetObject(const std::string& name) {
        auto data = GetObjData(name);
        if (!data) return nullptr;
        return ExtractObjectFromData<T>(*data);
    }
    static engine::LoadedObject ExtractObjectFromData(const ObjData& data);
    // A bundle entry loads its asset of type T from the bundle; any other gives its object, which must be a
    // T.
    template <class T>
    static Loaded<T> ExtractObjectFromData(const ObjData& data) {
        if (data.useAssetBundle) {
            auto bundle = AssetBundleManager::GetAssetBundleFromFile(data.bundleName);
            if (!bundle) return nullptr;
            return LoadedCast<T>::From(bundle->LoadAsset(data.assetName, LoadedCast<T>::TypeName()));
        }
        auto t = LoadedCast<T>::From(data.obj);
        if (data.obj && !t)
            engine::Log::Errorf("object '{}' is not a {}", data.name, LoadedCast<T>::TypeName());
        return t;
    }
    // The name of the first entry (in registration order) that holds this object, or "".
    static std::string GetOBDataLink(const engine::Object* obj);

private:
    static inline std::vector<std::string> _order;
};

}  // namespace QXPackage
