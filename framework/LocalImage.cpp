/*
 * Shows the sprite that matches the selected language, looked up by name in an atlas. Start, later
 * enables and OnLocalize all lead to DoLocalize, while setValue shows a named sprite directly.
 */
#include "framework/LocalImage.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"

namespace QXPackage {

ENGINE_REFLECT(LocalImage) {
    type.Method("OnLocalize", &LocalImage::OnLocalize);
}

void LocalImage::Awake() {
    if (!_img) _img = GetComponent<engine::Image>();
}

void LocalImage::Start() {
    mStarted = true;
    DoLocalize();
}

void LocalImage::OnEnable() {
    // Skipped until Start has run, since Start does the first lookup itself.
    if (mStarted) DoLocalize();
}

void LocalImage::OnLocalize() {
    DoLocalize();
}

void LocalImage::DoLocalize() {
    if (_spritePrefixName.empty() || !_img) return;
    const std::string& language = Localization::language();
    // With prefix "title_", the default language looks up "title_" and "korean" looks up
    // "title_korean".
    std::string name = language == _defaultLanguege ? _spritePrefixName : _spritePrefixName + language;
    std::shared_ptr<engine::Sprite> sprite = _atlas ? _atlas->GetSprite(name) : nullptr;
    // Falls back to the default language's sprite when the atlas has none for this one.
    if (!sprite && _atlas) sprite = _atlas->GetSprite(_spritePrefixName);
    _img->sprite = sprite;
    // Must follow the assignment, because the size comes from the new sprite.
    if (_setNativeSize) _img->SetNativeSize();
}

// Uses the name as given, with no language suffix or fallback; the next DoLocalize replaces the
// sprite if a prefix is set.
void LocalImage::setValue(const std::string& spriteName) {
    if (spriteName.empty() || !_img) return;
    _img->sprite = _atlas ? _atlas->GetSprite(spriteName) : nullptr;
    if (_setNativeSize) _img->SetNativeSize();
}

}  // namespace QXPackage
