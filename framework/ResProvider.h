// A designer asset in "Res" that adds named resource paths to the resource registry.
#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "framework/ResData.h"

namespace QXPackage {

class ResProvider : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "QXPackage.ResProvider";
    std::vector<ResData> resourcesList;

    template <class V>
    void Fields(V& v) {
        v("resourcesList", resourcesList);
    }
};

}  // namespace QXPackage
