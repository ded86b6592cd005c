/*
 * Fills the version label again on each enable, and does nothing when no label is assigned.
 */
#include "framework/ui/AppVersionUI.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(AppVersionUI) {}

void AppVersionUI::OnEnable() {
    if (versionText) versionText->SetText(fmt::format("VERSION {}", engine::Application::version()));
}

}  // namespace QXPackage
