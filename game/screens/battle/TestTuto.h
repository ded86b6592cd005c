// A debug starter: opens the named tutorial unless one is running.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class TestTuto : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestTuto";

    std::string _tutoName;

    void TestTutoOpen();

    template <class V>
    void Fields(V& v) {
        v("_tutoName", _tutoName);
    }
};

}  // namespace QXPackage::Vorlane
