/*
 * Keeps a list of time scale requests and applies the winning one to the engine clock. The static
 * calls forward to the scene's manager, which edits the list and sets _isChange. The next update
 * drops expired requests and, if the flag is set, works out the scale and the fixed step anew.
 */
#include "framework/TimeScaleManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

void TimeScaleManager::RegistTimeScale(const std::string& id, int layer, float timeScale, float removeTime) {
    if (auto* m = Instance()) m->mRegistTimeScale(id, layer, timeScale, removeTime);
}

void TimeScaleManager::DeregistTimeScale(const std::string& id) {
    if (auto* m = Instance()) m->mDeregistTimeScale(id);
}

void TimeScaleManager::mRegistTimeScale(const std::string& id, int layer, float timeScale, float removeTime) {
    bool present = std::any_of(_list.begin(), _list.end(), [&](const auto& e) { return e._id == id; });
    if (!present) _list.push_back({id, layer, timeScale, removeTime, engine::Time::realtimeSinceStartup()});
    _isChange = true;
}

void TimeScaleManager::mDeregistTimeScale(const std::string& id) {
    auto it = std::find_if(_list.begin(), _list.end(), [&](const auto& e) { return e._id == id; });
    if (it == _list.end()) return;
    _list.erase(it);
    _isChange = true;
}

void TimeScaleManager::DoOnEnable() {
    _originalFixedDelta = engine::Time::fixedDeltaTime();
}

void TimeScaleManager::OnUpdate(float, float, float, float currentRealTime) {
    // Runs from the back, so an erase does not shift the entries still to be visited. It comes
    // before the _isChange test, so an expiry takes effect in the same frame.
    for (size_t i = _list.size(); i-- > 0;) {
        const auto& e = _list[i];
        if (e._removeTimer > 0 && currentRealTime >= e._registTime + e._removeTimer) {
            _list.erase(_list.begin() + std::ptrdiff_t(i));
            _isChange = true;
        }
    }
    if (!_isChange) return;
    int bestLayer = -1;
    float scale = 1;
    for (const auto& e : _list) {
        if (e._layer > bestLayer) {
            bestLayer = e._layer;
            // A higher layer discards what lower ones gave: 0.2 on layer 1 and 0.8 on layer 2 give
            // 0.8.
            scale = 1;
        }
        if (e._layer == bestLayer) scale = std::min(scale, e._timeScale);
    }
    _isChange = false;
    engine::Time::setTimeScale(scale);
    // Scaled from the step saved on enable, so changes do not build up: 0.02 at scale 0.5 gives
    // 0.01. Scale 0 would give a step of 0.
    engine::Time::setFixedDeltaTime(scale == 0 ? _originalFixedDelta : _originalFixedDelta * scale);
}

ENGINE_REFLECT(TimeScaleManager) {
    type.BaseType<UpdatableBehaviour>();
    type.StaticMethod("RegistTimeScale", &TimeScaleManager::RegistTimeScale);
    type.StaticMethod("DeregistTimeScale", &TimeScaleManager::DeregistTimeScale);
}

}  // namespace QXPackage
