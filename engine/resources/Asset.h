// Base of designer data assets: tables, settings, clips, materials. An asset is
// loaded from a JSON file under resources/ and lives as long as it is cached.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
public:
    ~Asset() override = default;
    // The resource path it was loaded from ("Pref/PrefGame").
    const std::string& resourcePath() const { return _path; }
    void setResourcePath(std::string path) { _path = std::move(path); }

private:
    std::string _path;
};

}  // namespace engine
