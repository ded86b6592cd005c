// Puts its object at a fixed place among its siblings when enabled: `index`
// from the end with `fromLast` (1 is last), else from the start.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class Sibling : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sibling";

    int index = 0;
    bool fromLast = true;
    int _siblingIndex = 0;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("index", index);
        v("fromLast", fromLast);
    }
};

}  // namespace QXPackage
