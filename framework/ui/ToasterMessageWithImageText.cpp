/*
 * Fills one toast's image, label and sound name; an unset image or label is skipped.
 */
#include "framework/ui/ToasterMessageWithImageText.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"

namespace QXPackage {

ENGINE_REFLECT(ToasterMessageWithImageText) {}

void ToasterMessageWithImageText::Init(std::shared_ptr<engine::Sprite> picture, const std::string& text,
                                       const std::string& sound) {
    if (engine::Image* image = img.get()) {
        image->sprite = picture;
        // Without a picture this also hides an object the template left active.
        image->sceneObject()->SetActive(picture != nullptr);
    }
    if (engine::Text* l = label.get()) l->SetText(text);
    _popSound = sound;
}

void ToasterMessageWithImageText::PopSound() const {
    if (!_popSound.empty()) Audio::PlayOneShot(_popSound);
}

const std::string& ToasterMessageWithImageText::text() const {
    // A static, since a reference is returned and must outlive the call when there is no label.
    static const std::string none;
    return label ? label->text : none;
}

}  // namespace QXPackage
