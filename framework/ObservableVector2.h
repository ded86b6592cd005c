// A saved 2-D vector whose listeners hear every assignment.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "framework/ObservableValue.h"

namespace QXPackage {

class ObservableVector2 : public ObservableValue<ObservableVector2, glm::vec2> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ObservableVector2";
    using ObservableValue::ObservableValue;
};

}  // namespace QXPackage
