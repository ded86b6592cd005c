/*
 * Recognises a parameter written as a link to a variable and stores the name; the pointer is set
 * later by BindTo.
 */
#include "engine/fsm/FsmBinding.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/LoadContext.h"

namespace engine {

bool FsmBinding::ReadVar(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("var")) return false;
    ctx.Push("var");
    if (j["var"].is_string() && !j["var"].get<std::string>().empty())
        UseVariable(j["var"].get<std::string>());
    else
        ctx.Error("expected a variable name");
    ctx.Pop();
    // True even after a bad name: the result only says that j had the form of a link.
    return true;
}

}  // namespace engine
