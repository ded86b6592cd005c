/*
 * Looks up a parameter by name; a null animator has none.
 */
#include "framework/AnimatorExtension.h"

#include "engine/render/Animator.h"

namespace QXPackage {

bool AnimatorExtension::HasParameter(const engine::Animator* animator, const std::string& paramName) {
    return animator && animator->HasParameter(paramName);
}

}  // namespace QXPackage
