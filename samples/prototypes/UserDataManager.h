// An early data holder: three observable counters.
#pragma once

#include <string_view>

#include "framework/ObservableInt.h"
#include "framework/Singleton.h"

// Hands out its three counters by reference, so callers change and observe the singleton's own
// values rather than copies; nothing here saves or resets them.
class UserDataManager : public QXPackage::Singleton<UserDataManager> {
public:
    static constexpr std::string_view ClassName = "UserDataManager";
    QXPackage::ObservableInt _point, _advancedPoint, _score;
    QXPackage::ObservableInt& Point() { return _point; }
    QXPackage::ObservableInt& AdvancedPoint() { return _advancedPoint; }
    QXPackage::ObservableInt& Score() { return _score; }
};
