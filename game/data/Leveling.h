// A levelling curve: a designer asset that gives a value for each level (a price
// or a reward), computed from a few parameters in 64-bit floating point. The two
// AddExp helpers turn an experience amount into levels with any curve.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/resources/Asset.h"

namespace QXPackage::Vorlane {

class Leveling : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Leveling";

    virtual int32_t GetMaxLevel() = 0;
    virtual double GetValueForEachLevel(int32_t level) = 0;

    // Levels gained from currentExp starting at currentLevel; the rest stays in currentExp.
    static int32_t AddExp(Leveling& curve, int32_t currentLevel, int64_t& currentExp);
    // The same, never going past limitLevel.
    static int32_t AddExp(Leveling& curve, int32_t currentLevel, int32_t limitLevel, int64_t& currentExp);

protected:
    // The authoring test's log text for the levels min (inclusive) to max (exclusive).
    std::string LevelTestText(float min, float max);
};

}  // namespace QXPackage::Vorlane
