// An authoring aid: sends its event to the current state machine on command.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class TestFsmEvent : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestFsmEvent";

    std::string _event;

    void SendEventToFsm();

    template <class V>
    void Fields(V& v) {
        v("_event", _event);
    }
};

}  // namespace QXPackage::Vorlane
