// A designer asset in "Object" that adds named objects to the object dictionary.
// The quick list is an authoring aid: ObjsToObjList turns each of its objects
// into an entry named after the object.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/LoadedObject.h"
#include "framework/ObjData.h"

namespace QXPackage {

class ObjProvider : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "QXPackage.ObjProvider";

    struct QuickAssign {
        std::vector<engine::LoadedObject> _objs;
        template <class V>
        void Fields(V& v) {
            v("_objs", _objs);
        }
    };

    std::vector<std::shared_ptr<ObjData>> ObjList;
    QuickAssign _quick;

    void ObjsToObjList();

    template <class V>
    void Fields(V& v) {
        v("ObjList", ObjList);
        v("_quick", _quick);
    }
};

}  // namespace QXPackage
