// Writes what a device shows (its screen) to a PNG file.
#pragma once

#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

class Screenshot {
public:
    // False, with a log line, when the pixels cannot be read or the file not written.
    static bool SavePng(RenderDevice& device, const std::string& path);
};

}  // namespace engine
