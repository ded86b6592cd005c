/*
 * Turns depth into sorting orders in which farther objects get lower numbers and so draw first.
 * `GrabSprite` fixes the far-to-near list, and `OnEnable` and `OrderTest` number it upwards from
 * the base, so the order of the list decides who covers whom within the object.
 */
#include "framework/ui/SpriteOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/PrefQXPackage.h"

namespace QXPackage {

ENGINE_REFLECT(SpriteOrder) {
    type.Method("GrabSprite", &SpriteOrder::GrabSprite);
    type.Method("OrderTest", &SpriteOrder::OrderTest);
}

namespace {

// The nearest integer, halves to even.
int OrderBase(float depth) {
    // One order step is 0.0001 of depth, so depth 0.5 gives -5000.
    return int(std::nearbyint(depth * -10000.0f));
}

}  // namespace

void SpriteOrder::OnEnable() {
    const auto& pref = PrefQXPackage::Instance();
    const float reference = pref ? pref->_spriteOrderZ : 0.0f;
    const float d = transform()->position().z - reference;
    const int base = OrderBase(d);
    std::string layer = "Default";
    // An object exactly at the reference depth counts as in front.
    if (pref) layer = d > 0 ? pref->_spriteOrderBehindName : pref->_spriteOrderFrontName;
    for (size_t i = 0; i < _sprites.size(); ++i) {
        // A missing sprite still uses up its number, so the others keep theirs.
        if (!_sprites[i]) continue;
        _sprites[i]->sortingLayer = layer;
        _sprites[i]->sortingOrder = base + int(i);
    }
}

void SpriteOrder::GrabSprite() {
    _sprites.clear();
    std::vector<engine::SpriteRenderer*> found;
    for (auto* s : sceneObject()->GetComponentsInChildren<engine::SpriteRenderer>(false))
        if (s->sceneObject()->activeInHierarchy()) found.push_back(s);
    // The stable sort keeps sprites of equal depth in the order they were found.
    std::stable_sort(found.begin(), found.end(), [](engine::SpriteRenderer* a, engine::SpriteRenderer* b) {
        return a->transform()->position().z > b->transform()->position().z;
    });
    for (auto* s : found) _sprites.emplace_back(s);
}

void SpriteOrder::OrderTest() {
    const int base = OrderBase(transform()->position().z);
    for (size_t i = 0; i < _sprites.size(); ++i)
        if (_sprites[i]) _sprites[i]->sortingOrder = base + int(i);
}

}  // namespace QXPackage
