/*
 * Takes a snapshot of a transform and writes it onto another one. The constructor reads the world
 * pose, the local pose and, where there is a RectTransform, its layout values; PasteTransform then
 * picks the world or local set by the space it is given. Pasting uses only the recorded values, so
 * later changes to the source do not affect it.
 */
#include "samples/layvex/Clipboard.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Quenby::Layvex {

Clipboard::Clipboard(std::string path, engine::Transform* t, SpaceType)
    : _path(std::move(path)), _srcTransform(t) {
    _position = t->position();
    _rotation = t->eulerAngles();
    _scale = t->lossyScale();
    _localPosition = t->localPosition();
    _localRotation = t->localEulerAngles();
    _localScale = t->localScale();
    if (auto* rect = t->sceneObject()->GetComponent<engine::RectTransform>()) {
        _isRect = true;
        _anchordMin = rect->anchorMin;
        _anchorMax = rect->anchorMax;
        _anchoredPos = glm::vec3(rect->anchoredPosition, 0);
        _sizeDelta = rect->sizeDelta;
        _pivot = rect->pivot;
    }
}

void Clipboard::PasteTransform(engine::Transform* t, SpaceType space, const AttribureFilter* filter) const {
    if (!t || !t->sceneObject()) {
        engine::Log::Error("Paste Error!");
        return;
    }
    const bool pos = !filter || filter->_position, rot = !filter || filter->_rotation;
    const bool scale = !filter || filter->_scale, rectOn = !filter || filter->_rect;
    if (space == SpaceType::Local) {
        if (pos) t->setLocalPosition(_localPosition);
        if (rot) t->setLocalEulerAngles(_localRotation);
        if (scale) t->setLocalScale(_localScale);
    } else {
        if (pos) t->setPosition(_position);
        if (rot) t->setEulerAngles(_rotation);
        if (scale) {
            // The w of 0 keeps the parent's position out of the result. Under an unrotated parent
            // of scale 2, a recorded 6 becomes a local 3.
            if (!t->parent())
                t->setLocalScale(_scale);
            else
                t->setLocalScale(glm::vec3(t->parent()->worldToLocalMatrix() * glm::vec4(_scale, 0)));
        }
    }
    auto* rect = t->sceneObject()->GetComponent<engine::RectTransform>();
    if (rectOn && _isRect && rect) {
        rect->anchorMin = _anchordMin;
        rect->anchorMax = _anchorMax;
        // Needs both the rect and the position switch, so a paste without position leaves the
        // rectangle where it is anchored.
        if (pos) rect->anchoredPosition = glm::vec2(_anchoredPos);
        rect->sizeDelta = _sizeDelta;
        rect->pivot = _pivot;
    }
    // Runs last, when all values are written, and also with the rect switch off, since the pose
    // may have changed.
    if (rect) engine::UiLayout::LayoutAll();
}

}  // namespace Quenby::Layvex
