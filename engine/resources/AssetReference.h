// A reference to an addressable asset by the GUID of the catalogue
// (resources/addressables.json). In data: {"guid": "..."}.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct AssetReference {
    static constexpr std::string_view ClassName = "engine.AssetReference";
    std::string guid;

    const std::string& AssetGUID() const { return guid; }
    bool RuntimeKeyIsValid() const { return !guid.empty(); }

    template <class V>
    void Fields(V& v) {
        v("guid", guid);
    }
};

}  // namespace engine
