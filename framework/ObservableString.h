// A saved text whose listeners hear every assignment. An absent text reads as empty.
#pragma once

#include <string>
#include <string_view>

#include "framework/ObservableValue.h"

namespace QXPackage {

class ObservableString : public ObservableValue<ObservableString, std::string> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ObservableString";
    using ObservableValue::ObservableValue;
};

}  // namespace QXPackage
