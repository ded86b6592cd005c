// A UI picture: a sprite tinted by a colour, drawn simple, sliced (nine parts
// by the sprite's border) or filled (a share of it, straight or radial); tiled
// images draw as simple ones. Without a sprite it is a plain coloured rectangle.
// A material with the shader "UI/Grayscale" draws it in grey. Selectables tint
// it through transitionTint, which is not saved.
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
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial 360: 0 bottom, 1 right, 2 top, 3 left;
    // radial 90: the corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
    // radial 180: the edge 0 bottom, 1 left, 2 top, 3 right.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = true;
    bool preserveAspect = false;
    Color transitionTint = Color::White();

    // The material the canvas draws it with: its own (none for the default look).
    // A subclass may hand out another, such as one with a stencil test.
    virtual std::shared_ptr<Material> GetMaterialForRendering() const { return material; }

    // The sprite's size in canvas units (one texture pixel each), zero without a sprite.
    glm::vec2 NativeSize() const;
    void SetNativeSize();

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("material", material);
        v("type", type);
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount);
        v("fillOrigin", fillOrigin);
        v("fillClockwise", fillClockwise);
        v("raycastTarget", raycastTarget);
        v("preserveAspect", preserveAspect);
    }
};

}  // namespace engine
