// A headless world for framework tests: the engine harness, the update loop
// available again (a previous world's exit closed it), the log switched on, and
// optionally a private resource folder filled by the test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "framework/UpdatableManager.h"

namespace fwtest {

class FrameworkWorld {
public:
    FrameworkWorld() {
        QXPackage::UpdatableManager::isQuit = false;
        engine::Log::SetEnabled(true);
    }
    ~FrameworkWorld() {
        if (_ownResources) {
            engine::Paths::SetResourceDir({});
            engine::Resources::ClearCache();
        }
        engine::Log::SetEnabled(true);
    }

    // Writes a file under the private resource folder and makes that folder the game's.
    void WriteResource(const std::string& path, const std::string& text) {
        auto root = h.dir() / "resources";
        auto file = root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        if (!_ownResources) {
            engine::Paths::SetResourceDir(root);
            _ownResources = true;
        }
        engine::Resources::ClearCache();
    }

    engine::testing::Harness h;

private:
    bool _ownResources = false;
};

}  // namespace fwtest
