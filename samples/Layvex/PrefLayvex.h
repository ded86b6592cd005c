// The arranging tools' settings asset (resource "Quenby/Layvex/prefLyx"). An
// asset never set up, or a missing one, takes the reset values.
#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/Asset.h"
#include "samples/Layvex/AttribureFilter.h"
#include "samples/Layvex/LayvexTypes.h"

namespace Quenby::Layvex {

class PrefLayvex : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "Quenby.Layvex.PrefLayvex";
    static constexpr const char* kResourcePath = "Quenby/Layvex/prefLyx";

    bool _inited = false;
    OrientType _orientType = OrientType::Pivot;
    SpaceType _spaceType = SpaceType::Local;
    std::shared_ptr<AttribureFilter> _attFilter = std::make_shared<AttribureFilter>();
    std::shared_ptr<AttribureFilter> _attFilter2 = std::make_shared<AttribureFilter>();
    int32_t _inspectorSelectMode = 0;
    bool _copyWhenChildrenNoExist = false;
    bool _roundRecursive = false;
    int32_t _currentOffsetMoveMode = 0;
    float _posOffsetValue = 1;
    float _rotOffsetValue = 5;
    float _scaleOffsetValue = 0.1f;
    bool _includeChildrenInBoundCalc = true;

    // The cached asset: loaded on first use and reset when never set up.
    static std::shared_ptr<PrefLayvex> Instance();
    // Forgets the cached asset (tests, reloads).
    static void ClearInstance();
    void ResetPref();

    template <class V>
    void Fields(V& v) {
        v("_inited", _inited);
        v("_orientType", _orientType);
        v("_spaceType", _spaceType);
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

private:
    static std::shared_ptr<PrefLayvex>& Cached();
};

}  // namespace Quenby::Layvex
