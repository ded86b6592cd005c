// A shader by name for full-texture passes (Graphics::Blit): a program that
// turns each source pixel into an output pixel, reading the material's
// properties. Programs are registered by name once per process; Find logs a
// name that nobody registered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

class Material;

class Shader {
public:
    using PixelProgram = std::function<Color(const Color& source, const Material& material)>;

    Shader(std::string name, PixelProgram program) : _name(std::move(name)), _program(std::move(program)) {}

    const std::string& name() const { return _name; }
    Color Apply(const Color& source, const Material& material) const { return _program(source, material); }

    // Registers (or replaces) the program of that name.
    static void Register(const std::string& name, PixelProgram program);
    // The shader of that name, or none (and a log line).
    static std::shared_ptr<Shader> Find(const std::string& name);

private:
    std::string _name;
    PixelProgram _program;
};

}  // namespace engine
