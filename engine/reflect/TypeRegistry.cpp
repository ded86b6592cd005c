/*
 * Keeps the description of every registered type for the whole program and finds it by name or by
 * C++ type. Add creates an empty entry, which registration then fills. Types refer to their base
 * by name, not by pointer, so questions about inheritance look up each base in turn when asked,
 * and a base may be registered after the types derived from it.
 */
#include "engine/reflect/TypeRegistry.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    // Owns the entries; byType only points at them.
    std::map<std::string, std::unique_ptr<TypeInfo>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& Reg() {
    // Created on first use, so types can register during static initialisation in any order.
    static Registry r;
    return r;
}

}  // namespace

// A type counts as itself. The walk ends at an empty or unregistered base, and the guard stops it
// after 32 types should bases form a circle.
bool TypeInfo::IsA(const std::string& typeName) const {
    const TypeInfo* t = this;
    for (int guard = 0; t && guard < 32; ++guard) {
        if (t->_name == typeName) return true;
        if (t->_base.empty()) return false;
        t = TypeRegistry::Find(t->_base);
    }
    return false;
}

// Parameter types must match exactly, without conversions. The nearest class wins, so a derived
// method hides a base one with the same signature.
const MethodInfo* TypeInfo::FindMethod(const std::string& method,
                                       const std::vector<std::string>& parameterTypes) const {
    const TypeInfo* t = this;
    for (int guard = 0; t && guard < 32; ++guard) {
        for (auto& m : t->_methods)
            if (m.name == method && m.parameterTypes == parameterTypes) return &m;
        if (t->_base.empty()) break;
        t = TypeRegistry::Find(t->_base);
    }
    return nullptr;
}

// Lists the type's own methods before those of its bases, including base methods with the same
// signature.
std::vector<const MethodInfo*> TypeInfo::FindMethods(const std::string& method) const {
    std::vector<const MethodInfo*> out;
    const TypeInfo* t = this;
    for (int guard = 0; t && guard < 32; ++guard) {
        for (auto& m : t->_methods)
            if (m.name == method) out.push_back(&m);
        if (t->_base.empty()) break;
        t = TypeRegistry::Find(t->_base);
    }
    return out;
}

TypeInfo* TypeRegistry::Find(const std::string& fullName) {
    auto& r = Reg();
    auto it = r.byName.find(fullName);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Of(const Object& object) {
    // Object is polymorphic, so typeid gives the actual class of the object rather than Object.
    return Of(std::type_index(typeid(object)));
}

// Finds the exact type only; an unregistered class gives null even if its base is registered.
const TypeInfo* TypeRegistry::Of(std::type_index type) {
    auto& r = Reg();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::Add(const std::string& fullName, std::type_index type) {
    auto& r = Reg();
    auto& slot = r.byName[fullName];
    if (slot) Log::Errorf("type {} registered twice", fullName);
    slot = std::make_unique<TypeInfo>();
    slot->_name = fullName;
    r.byType[type] = slot.get();
    return *slot;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    // The map is sorted, so the list comes in order of name.
    for (auto& [n, t] : Reg().byName) out.push_back(t.get());
    return out;
}

}  // namespace engine
