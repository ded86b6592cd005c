// A UI picture: a sprite tinted by a colour, drawn simple, sliced or filled.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Image";
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    std::shared_ptr<Material> material;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool raycastTarget = true;
    bool preserveAspect = false;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("material", material);
        v("type", type);
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount);
        v("raycastTarget", raycastTarget);
        v("preserveAspect", preserveAspect);
    }
};

}  // namespace engine
