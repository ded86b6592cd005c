// An image that draws only where the masks above it do not: a hole cut out of
// a masked area (a dimmed overlay around a highlighted button). Each time the
// canvas asks for its material it gets a new copy of the image's own (or of
// the default UI material) with the stencil comparison "not equal".
#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Image.h"

namespace QXPackage {

class CutoutMaskUI : public engine::Image {
public:
    static constexpr std::string_view ClassName = "QXPackage.CutoutMaskUI";

    std::shared_ptr<engine::Material> GetMaterialForRendering() const override;

    template <class V>
    void Fields(V& v) {
        engine::Image::Fields(v);
    }
};

}  // namespace QXPackage
