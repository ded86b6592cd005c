// The currency kinds of prices and rewards, stored as their numbers in designer
// and saved data. Only Point (coins), CashPoint (gems) and Mileage have balances.
#pragma once

#include "engine/reflect/TypeName.h"

namespace QXPackage {

enum class CostType : int {
    Free = 0,
    NotAvailable = 1,
    Point10 = 2,
    Point11 = 3,
    Point12 = 4,
    Point = 10,
    Point2 = 11,
    Point3 = 12,
    Point4 = 13,
    Point5 = 14,
    Point6 = 15,
    Point7 = 16,
    Point8 = 17,
    Point9 = 18,
    CashPoint = 20,
    Mileage = 21,
    Package = 50,
    RealCash = 100,
    RewardAd = 200,
    None = 1000,
};

}  // namespace QXPackage

ENGINE_ENUM_NAME(QXPackage::CostType, "QXPackage.CostType");
