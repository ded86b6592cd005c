/*
 * Supplies an image material whose stencil test passes where the stored value differs from the
 * reference.
 */
#include "framework/ui/CutoutMaskUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiStencil.h"

namespace QXPackage {

ENGINE_REFLECT(CutoutMaskUI) {
    type.BaseType<engine::Image>();
}

std::shared_ptr<engine::Material> CutoutMaskUI::GetMaterialForRendering() const {
    std::shared_ptr<engine::Material> base = engine::Image::GetMaterialForRendering();
    // Works on a copy because the base material is held by shared pointer, and changing it would
    // affect its other users.
    auto copy = base ? std::make_shared<engine::Material>(*base) : std::make_shared<engine::Material>();
    if (!base) copy->shader = "UI/Default";
    copy->SetFloat(engine::UiStencil::CompareProperty, engine::UiStencil::CompareNotEqual);
    return copy;
}

}  // namespace QXPackage
