/*
 * Holds one shared settings object: the first call to Instance() loads it into _Instance, and
 * later calls hand out the same one, so callers see each other's changes. Settings whose _inited
 * is still false get the reset values before a caller sees them.
 */
#include "samples/layvex/PrefLayvex.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace Quenby::Layvex {

ENGINE_REFLECT(PrefLayvex) {}

std::shared_ptr<PrefLayvex> PrefLayvex::_Instance;

PrefLayvex& PrefLayvex::Instance() {
    if (!_Instance) {
        _Instance = engine::Resources::Load<PrefLayvex>(std::string(ResourcePath));
        if (!_Instance) {
            engine::Log::Warningf("arranging settings \"{}\" are missing; the defaults stand in",
                                  ResourcePath);
            _Instance = std::make_shared<PrefLayvex>();
        }
        if (!_Instance->_inited) _Instance->ResetPref();
    }
    return *_Instance;
}

void PrefLayvex::ResetPref() {
    // Set so that Instance() does not overwrite these settings later. The three offset values are
    // not touched here.
    _inited = true;
    _orientType = OrientType::Pivot;
    _spaceType = SpaceType::Local;
    _attFilter = AttribureFilter(true, true, true, true);
    _attFilter2 = AttribureFilter(true, false, false, false);
    _copyWhenChildrenNoExist = false;
    _roundRecursive = false;
    _inspectorSelectMode = -1;
    _currentOffsetMoveMode = 0;
    _includeChildrenInBoundCalc = true;
}

}  // namespace Quenby::Layvex
