// A saved 64-bit integer whose listeners hear every assignment.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/ObservableValue.h"

namespace QXPackage {

class ObservableLong : public ObservableValue<ObservableLong, int64_t> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ObservableLong";
    using ObservableValue::ObservableValue;
};

}  // namespace QXPackage
