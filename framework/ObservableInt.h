// A saved 32-bit integer whose listeners hear every assignment (unit cap, turn).
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/ObservableValue.h"

namespace QXPackage {

class ObservableInt : public ObservableValue<ObservableInt, int32_t> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ObservableInt";
    using ObservableValue::ObservableValue;
};

}  // namespace QXPackage
