// Whether an animator's controller has a parameter of exactly that name.
#pragma once

#include <string>

namespace engine {
class Animator;
}

namespace QXPackage {

struct AnimatorExtension {
    static bool HasParameter(const engine::Animator* animator, const std::string& paramName);
};

}  // namespace QXPackage
