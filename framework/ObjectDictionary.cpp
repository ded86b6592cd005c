/*
 * Builds a process-wide map from name to entry after the scene has loaded, then answers lookups by
 * name or by object from it. Init empties and refills the map and _order together, so each name in
 * _order is also a key of the map.
 */
#include "framework/ObjectDictionary.h"

#include <algorithm>

#include "engine/core/StartupHooks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/ObjProvider.h"

namespace QXPackage {

void ObjectDictionary::Init() {
    _preparedDict.clear();
    _order.clear();
    for (auto& provider : engine::Resources::LoadAll<ObjProvider>("Object"))
        for (auto& data : provider->ObjList) {
            if (!data) continue;
            // Must run before the assignment below, which creates the key. Entries A, B, A give
            // the order A, B, with A holding the last data.
            if (!_preparedDict.count(data->name)) _order.push_back(data->name);
            _preparedDict[data->name] = data;
        }
}

std::shared_ptr<ObjData> ObjectDictionary::GetObjData(const std::string& name) {
    auto it = _preparedDict.find(name);
    if (it != _preparedDict.end()) return it->second;
    engine::Log::Warningf("object dictionary: no object named '{}'", name);
    return nullptr;
}

engine::LoadedObject ObjectDictionary::GetObject(const std::string& name) {
    auto data = GetObjData(name);
    return data ? ExtractObjectFromData(*data) : engine::LoadedObject();
}

engine::LoadedObject ObjectDictionary::ExtractObjectFromData(const ObjData& data) {
    return data.useAssetBundle ? engine::LoadedObject() : data.obj;
}

std::string ObjectDictionary::GetOBDataLink(const engine::Object* obj) {
    // Walks _order because an unordered map has no fixed iteration order, so the first match would
    // otherwise be arbitrary.
    for (auto& name : _order) {
        auto& data = _preparedDict.at(name);
        if (data->obj && data->obj.get() == obj) return name;
    }
    return "";
}

ENGINE_REFLECT(ObjectDictionary) {}

}  // namespace QXPackage

ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageObjectDictionaryInit) {
    QXPackage::ObjectDictionary::Init();
}
