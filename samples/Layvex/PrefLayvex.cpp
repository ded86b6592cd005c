/*
 * Loads the tools' settings once and shares that one object with every caller of Instance until
 * ClearInstance drops it, after which the next call loads again.
 */
#include "samples/Layvex/PrefLayvex.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace Quenby::Layvex {

// Returning a reference to the local static lets Instance fill and ClearInstance empty the same
// pointer, which is constructed on first use.
std::shared_ptr<PrefLayvex>& PrefLayvex::Cached() {
    static std::shared_ptr<PrefLayvex> cached;
    return cached;
}

std::shared_ptr<PrefLayvex> PrefLayvex::Instance() {
    auto& cached = Cached();
    if (cached) return cached;
    cached = engine::Resources::Load<PrefLayvex>(kResourcePath);
    if (!cached) {
        engine::Log::Warningf("PrefLayvex: no settings asset at '{}'; the tools use their reset settings",
                              kResourcePath);
        cached = std::make_shared<PrefLayvex>();
    }
    // A fallback object made above also starts with _inited false, so it takes the reset values
    // too.
    if (!cached->_inited) cached->ResetPref();
    return cached;
}

void PrefLayvex::ClearInstance() {
    Cached().reset();
}

// Raises _inited so that Instance does not reset again. The three offset step values are left as
// they are.
void PrefLayvex::ResetPref() {
    _inited = true;
    _orientType = OrientType::Pivot;
    _spaceType = SpaceType::Local;
    _attFilter = std::make_shared<AttribureFilter>();
    _attFilter2 = std::make_shared<AttribureFilter>();
    // The second filter keeps only position on.
    _attFilter2->_rotation = _attFilter2->_scale = _attFilter2->_rect = false;
    _copyWhenChildrenNoExist = false;
    _roundRecursive = false;
    _inspectorSelectMode = -1;
    _currentOffsetMoveMode = 0;
    _includeChildrenInBoundCalc = true;
}

}  // namespace Quenby::Layvex

ENGINE_REFLECT(Quenby::Layvex::PrefLayvex) {}
