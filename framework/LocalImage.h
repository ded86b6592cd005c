// An image whose sprite follows the language: the sprite named by the prefix
// in the default language, else the prefix followed by the language's name
// ("bannerkorean"); when the atlas lacks that one, the prefix's own sprite.
// It refreshes on every enable, at start and on "OnLocalize".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"

namespace QXPackage {

class LocalImage : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalImage";

    engine::Ref<engine::Image> _img;
    std::shared_ptr<engine::SpriteAtlas> _atlas;
    std::string _defaultLanguege = "english";
    std::string _spritePrefixName;
    bool _setNativeSize = false;
    bool mStarted = true;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnLocalize();
    // Shows the atlas sprite of that name.
    void setValue(const std::string& spriteName);

    template <class V>
    void Fields(V& v) {
        v("_img", _img);
        v("_atlas", _atlas);
        v("_defaultLanguege", _defaultLanguege);
        v("_spritePrefixName", _spritePrefixName);
        v("_setNativeSize", _setNativeSize);
    }

private:
    void DoLocalize();
};

}  // namespace QXPackage
