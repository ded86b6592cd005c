// One cosmetic part placed on a design's model: which part, its unique number
// within the design, its local position, rotation and scale, and the mirror switch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/QXVector3.h"

namespace QXPackage::Vorlane {

class CustomPartInfo {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CustomPartInfo";

    std::string _partsId;
    int32_t _uId = 0;
    QXVector3 _pos{0, 0, 0};
    QXVector3 _rot{0, 0, 0};
    QXVector3 _scale{1, 1, 1};
    bool _mirrorX = false;

    CustomPartInfo() = default;
    CustomPartInfo(std::string partsId, int32_t uId) : _partsId(std::move(partsId)), _uId(uId) {}

    template <class V>
    void Fields(V& v) {
        v("_partsId", _partsId);
        v("_uId", _uId);
        v("_pos", _pos);
        v("_rot", _rot);
        v("_scale", _scale);
        v("_mirrorX", _mirrorX);
    }
};

}  // namespace QXPackage::Vorlane
