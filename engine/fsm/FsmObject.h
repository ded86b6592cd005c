// An object parameter of an action: null, a variable of the machine
// ({"var": "name"}), an object set from code, or a scene object found by path when
// first read ({"find": "Root/Child"} or {"find": "Root/Child:Full.Type"} for a
// component of that type). "objectType" names the class the parameter declares.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/fsm/FsmBinding.h"

namespace engine {

class FsmObject : public FsmBinding {
public:
    FsmObject() = default;

    Object* value() const;
    void SetValue(Object* object);
    // The declared type: the bound variable's, else an object of `objectType`.
    FsmType type() const;
    const std::string& findPath() const { return _findPath; }

    void ReadJson(const nlohmann::json& j, LoadContext& ctx);
    bool Bind(const FsmVariables& vars, std::string& error);

private:
    std::string _objectType;
    std::string _findPath;
    mutable Ref<Object> _literal;
};

// A live scene object (or its component) by "Root/Child[:Full.Type]", searched in
// every loaded scene and among the objects kept across loads; null when absent.
Object* FindObjectByPath(const std::string& path);

}  // namespace engine
