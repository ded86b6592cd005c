// A saved switch whose listeners hear every assignment.
#pragma once

#include <string_view>

#include "framework/ObservableValue.h"

namespace QXPackage {

class ObservableBool : public ObservableValue<ObservableBool, bool> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ObservableBool";
    using ObservableValue::ObservableValue;
};

}  // namespace QXPackage
