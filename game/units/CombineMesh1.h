// Merges the part meshes of a model into the object's own mesh once, when it
// starts, without the cache of CombineMesh.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class CombineMesh1 : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CombineMesh1";

    void Start() override;

    template <class V>
    void Fields(V&) {}
};

}  // namespace QXPackage::Vorlane
