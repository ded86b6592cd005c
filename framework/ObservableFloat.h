// A saved 32-bit float whose listeners hear every assignment (production points).
#pragma once

#include <string_view>

#include "framework/ObservableValue.h"

namespace QXPackage {

class ObservableFloat : public ObservableValue<ObservableFloat, float> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ObservableFloat";
    using ObservableValue::ObservableValue;
};

}  // namespace QXPackage
