// Sprites found by name, as the rich-text sprite tags and icon lookups use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.SpriteAtlas";
    std::vector<std::shared_ptr<Sprite>> sprites;

    std::shared_ptr<Sprite> GetSprite(const std::string& name) const {
        for (auto& s : sprites)
            if (s && s->name() == name) return s;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
    }
};

}  // namespace engine
