// The arranging tool's settings asset, kept at "Quenby/Layvex/prefLyx". The
// operations read only _includeChildrenInBoundCalc (bounds) and
// _copyWhenChildrenNoExist (hierarchy paste); the rest serves a tool window.
#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/Asset.h"
#include "samples/layvex/AttribureFilter.h"
#include "samples/layvex/OrientType.h"
#include "samples/layvex/SpaceType.h"

namespace Quenby::Layvex {

class PrefLayvex : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "Quenby.Layvex.PrefLayvex";
    static constexpr std::string_view ResourcePath = "Quenby/Layvex/prefLyx";

    bool _inited = false;
    OrientType _orientType = OrientType::Pivot;
    SpaceType _spaceType = SpaceType::Local;
    AttribureFilter _attFilter;
    AttribureFilter _attFilter2;
    int _inspectorSelectMode = -1;
    bool _copyWhenChildrenNoExist = false;
    bool _roundRecursive = false;
    int _currentOffsetMoveMode = 0;
    float _posOffsetValue = 1;
    float _rotOffsetValue = 5;
    float _scaleOffsetValue = 0.1f;
    bool _includeChildrenInBoundCalc = true;

    static std::shared_ptr<PrefLayvex> _Instance;

    // The cached asset; loaded on first use (reset when never initialised).
    // Without the asset, a fresh one with the reset values stands in.
    static PrefLayvex& Instance();
    void ResetPref();

    template <class V>
    void Fields(V& v) {
        v("_inited", _inited);
        int orient = int(_orientType), space = int(_spaceType);
        v("_orientType", orient);
        v("_spaceType", space);
        _orientType = OrientType(orient);
        _spaceType = SpaceType(space);
        v("_attFilter", _attFilter);
        v("_attFilter2", _attFilter2);
        v("_inspectorSelectMode", _inspectorSelectMode);
        v("_copyWhenChildrenNoExist", _copyWhenChildrenNoExist);
        v("_roundRecursive", _roundRecursive);
        v("_currentOffsetMoveMode", _currentOffsetMoveMode);
        v("_posOffsetValue", _posOffsetValue);
        v("_rotOffsetValue", _rotOffsetValue);
        v("_scaleOffsetValue", _scaleOffsetValue);
        v("_includeChildrenInBoundCalc", _includeChildrenInBoundCalc);
    }
};

}  // namespace Quenby::Layvex
