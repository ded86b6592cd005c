/*
 * Hands the configured url to the platform when the base class's click listener calls ButtonAct.
 */
#include "framework/ui/OnButtonOpenUrl.h"

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(OnButtonOpenUrl) {
    type.BaseType<OnButtonAction>();
}

void OnButtonOpenUrl::ButtonAct() {
    engine::Application::OpenURL(url);
}

}  // namespace QXPackage
