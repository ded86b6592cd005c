// A saved part record that no rule fills (the list that would hold them stays empty).
#pragma once

#include <string>
#include <string_view>

#include "game/data/GameEnums.h"
#include "game/data/UnitTransform.h"

namespace QXPackage::Vorlane {

class PartData {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PartData";

    std::string _unitID;
    PartType _type = PartType::None;
    UnitTransform _tf;

    bool IsUsing() const { return !_unitID.empty(); }

    template <class V>
    void Fields(V& v) {
        v("_unitID", _unitID);
        v("_type", _type);
        v("_tf", _tf);
    }
};

}  // namespace QXPackage::Vorlane
