/*
 * Appends one entry for each set object of the quick list to ObjList; the quick list stays as it
 * is, so a second run appends the same entries again.
 */
#include "framework/ObjProvider.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

void ObjProvider::ObjsToObjList() {
    for (auto& o : _quick._objs) {
        if (!o) continue;
        auto data = std::make_shared<ObjData>();
        data->name = o.get()->name();
        data->obj = o;
        ObjList.push_back(std::move(data));
    }
}

ENGINE_REFLECT(ObjProvider) {}

}  // namespace QXPackage
