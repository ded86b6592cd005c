/*
 * Shows toasts from a fixed pool in which an entry is free exactly when its object is inactive.
 * AddMessage fills the first free entry and then has StackUp raise the others; _blowEmpty is
 * scratch space that StackUp rewrites on each call.
 */
#include "game/screens/frontend/ToasterList.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ModelStable.h"
#include "game/data/GameState.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ToasterList) {
    type.Method("StackUp", &ToasterList::StackUp);
}

void ToasterList::Awake() {
    Singleton<ToasterList>::Awake();
    _blowEmpty.assign(_pools.size(), false);
}

void ToasterList::OnEnable() {
    if (!ModelStable<GameState>::Instance()) return;
    for (auto& p : _pools)
        if (p) p->sceneObject()->SetActive(false);
}

bool ToasterList::Active(size_t i) const {
    return i < _pools.size() && _pools[i] && _pools[i]->sceneObject()->activeSelf();
}

void ToasterList::AddMessage(std::shared_ptr<engine::Sprite> icon, const std::string& value) {
    for (size_t i = 0; i < _pools.size(); ++i) {
        if (!_pools[i] || Active(i)) continue;
        _pools[i]->Init(std::move(icon), value);
        // The new toast is already active at step 0, so its index is passed to keep it out of the
        // push.
        StackUp(int(i));
        return;
    }
}

// An entry with no toast directly below it stays put, and the gap absorbs the push: with toasts at
// steps 0 and 2, the first rises to 1 and the second stays at 2.
void ToasterList::StackUp(int exceptIndex) {
    _blowEmpty.assign(_pools.size(), false);
    for (size_t i = 0; i < _pools.size(); ++i) {
        if (int(i) == exceptIndex || !Active(i) || _pools[i]->_hightIndex == 0) continue;
        bool below = false;
        for (size_t k = 0; k < _pools.size(); ++k)
            if (k != i && Active(k) && _pools[k]->_hightIndex == _pools[i]->_hightIndex - 1) below = true;
        _blowEmpty[i] = !below;
    }
    // A second pass, because StackUp changes the _hightIndex values that the first one compares.
    for (size_t i = 0; i < _pools.size(); ++i)
        if (int(i) != exceptIndex && Active(i) && !_blowEmpty[i]) _pools[i]->StackUp();
}

}  // namespace QXPackage::Vorlane
