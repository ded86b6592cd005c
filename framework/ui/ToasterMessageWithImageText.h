// One toast: an optional picture, a rich-text message and the name of the sound
// effect played when it pops.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class ToasterMessageWithImageText : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.ToasterMessageWithImageText";

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> label;
    std::string _popSound;

    // Shows the image's object only with a picture; keeps the sound name.
    void Init(std::shared_ptr<engine::Sprite> picture, const std::string& text, const std::string& sound);
    // Plays the kept sound once, unless its name is empty.
    void PopSound() const;
    const std::string& text() const;

    template <class V>
    void Fields(V& v) {
        v("img", img);
        v("label", label);
        v("_popSound", _popSound);
    }
};

}  // namespace QXPackage
