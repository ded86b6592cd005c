// Orders the sprites of an object by depth: the list (far to near, gathered
// when authoring) gets consecutive sorting orders from a base set by the
// object's depth against the reference depth of the framework settings, on
// the "behind" sorting layer when the object is behind it, else on the front.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"

namespace QXPackage {

class SpriteOrder : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.SpriteOrder";

    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;

    void OnEnable() override;
    // Authoring: the active sprites of this object and below, far (larger z) to near.
    void GrabSprite();
    // Authoring: orders by own depth alone, without a layer.
    void OrderTest();

    template <class V>
    void Fields(V& v) {
        v("_sprites", _sprites);
    }
};

}  // namespace QXPackage
