/*
 * Resolves the object parameters of actions. ReadJson() stores a variable reference or a path,
 * Bind() checks the variable's type, and value() looks the path up only when the parameter is
 * read, keeping the result in _literal. A bound variable takes precedence over both the literal
 * and the path.
 */
#include "engine/fsm/FsmObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// "Enemy/Gun:Full.Type" splits into the root name "Enemy", the rest "Gun" and the wanted type
// "Full.Type". Without a slash the rest is empty, without a colon the object itself is returned.
Object* FindObjectByPath(const std::string& path) {
    std::string objPath = path, wanted;
    if (auto colon = path.find(':'); colon != std::string::npos) {
        objPath = path.substr(0, colon);
        wanted = path.substr(colon + 1);
    }
    std::string first = objPath.substr(0, objPath.find('/'));
    std::string rest = objPath.find('/') == std::string::npos ? "" : objPath.substr(objPath.find('/') + 1);
    auto& rt = Runtime::Get();
    // Roots of the loaded scenes are collected first, so they win over a kept object with the same
    // path.
    std::vector<SceneObject*> roots;
    for (auto& s : rt.scenes())
        for (auto* r : s->roots()) roots.push_back(r);
    for (auto* r : rt.dontDestroyScene()->roots()) roots.push_back(r);
    // Root names may repeat. A root that lacks the child or the component is passed over and the
    // next one of that name is tried.
    for (auto* r : roots) {
        if (r->name() != first || r->isDestroyPending()) continue;
        Transform* t = r->transform()->Find(rest);
        if (!t || t->sceneObject()->isDestroyPending()) continue;
        SceneObject* o = t->sceneObject();
        if (wanted.empty()) return o;
        for (auto& c : o->components())
            if (!c->isDestroyPending() && c->typeInfo() && c->typeInfo()->IsA(wanted)) return c.get();
    }
    return nullptr;
}

Object* FsmObject::value() const {
    if (variable()) return variable()->GetObject();
    // A failed lookup leaves _literal null, so the next read searches again.
    if (!_literal && !_findPath.empty()) _literal = FindObjectByPath(_findPath);
    return _literal.get();
}

void FsmObject::SetValue(Object* object) {
    if (variable()) {
        variable()->SetObject(object);
    } else {
        _literal = object;
        // Without this, a parameter set to null would be looked up by its path again on the next
        // read.
        _findPath.clear();
    }
}

FsmType FsmObject::type() const {
    if (variable()) return variable()->type();
    return FsmType(FsmVarType::Object, _objectType);
}

void FsmObject::ReadJson(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_object()) {
        ctx.Error("expected null, {\"var\": name} or {\"find\": path}");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "var" && it.key() != "find" && it.key() != "objectType") {
            ctx.Push(it.key());
            ctx.Error("unknown key '" + it.key() + "'");
            ctx.Pop();
        }
    // Read before ReadVar, which may end the function early, because Bind() compares the variable
    // with _objectType.
    if (j.contains("objectType")) {
        if (j["objectType"].is_string())
            _objectType = j["objectType"].get<std::string>();
        else
            ctx.Error("\"objectType\" must be a class name");
    }
    if (ReadVar(j, ctx)) return;
    if (j.contains("find")) {
        if (j["find"].is_string() && !j["find"].get<std::string>().empty())
            _findPath = j["find"].get<std::string>();
        else
            ctx.Error("\"find\" must be an object path");
    }
}

bool FsmObject::Bind(const FsmVariables& vars, std::string& error) {
    return BindTo(vars, error, [this](const FsmType& t) {
        // Class names are compared as text, so a variable declared with a derived class does not
        // match. An empty _objectType accepts any object variable.
        return t.kind == FsmVarType::Object && (_objectType.empty() || t.className == _objectType);
    });
}

}  // namespace engine
