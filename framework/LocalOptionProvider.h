// A designer asset in the resource folder "Local" that names the localisation
// table and carries each language's font option. Of all providers the one with
// the highest priority is used; on equal priority the first one found stays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "framework/LocalOption.h"

namespace QXPackage {

class LocalOptionProvider : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalOptionProvider";

    int priority = 0;
    // The table's text inside "Local/".
    std::string localAssetName;
    std::vector<LocalOption> localData;

    template <class V>
    void Fields(V& v) {
        v("priority", priority);
        v("localAssetName", localAssetName);
        v("localData", localData);
    }
};

}  // namespace QXPackage
