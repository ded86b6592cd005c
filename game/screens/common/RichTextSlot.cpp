#include "game/screens/common/RichTextSlot.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace QXPackage::Vorlane {

std::string RichTextSlot::Text() const {
    return _text ? _text->text : std::string();
}

void RichTextSlot::Text(const std::string& value) {
    if (!_text) return;
    _text->SetText(value);
    if (!_aSlot) return;
    if (value.empty()) {
        _aSlot->SetSizeWithCurrentAnchors(0, 0);
        if (_emptyToDisable) _aSlot->sceneObject()->SetActive(false);
        return;
    }
    if (_emptyToDisable) _aSlot->sceneObject()->SetActive(true);
    _aSlot->SetSizeWithCurrentAnchors(0, std::max(_minWidth, _text->preferredWidth() + _margin));
}

void RichTextSlot::Update() {
    Text(Text());
}

}  // namespace QXPackage::Vorlane
