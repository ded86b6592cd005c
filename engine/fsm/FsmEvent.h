// An event parameter of an action: the name of an event sent to the machine, or
// none (null or "" in graph data).
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/reflect/LoadContext.h"

namespace engine {

class FsmEvent {
public:
    FsmEvent() = default;
    FsmEvent(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    bool isNone() const { return _name.empty(); }

    void ReadJson(const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null())
            _name.clear();
        else if (j.is_string())
            _name = j.get<std::string>();
        else
            ctx.Error("expected an event name");
    }

private:
    std::string _name;
};

}  // namespace engine
