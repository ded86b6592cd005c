// Types by full name: how to create them, read their fields from data, copy
// them, and call their public methods by name and exact parameter types.
//
// Registration, in a .cpp file:
//   ENGINE_REFLECT(Sample::TurnClock) {
//       type.Method("MyTurn", &TurnClock::MyTurn);
//       type.StaticMethod("NextTurn", &TurnClock::NextTurn);
//   }
// The class gives its full name as `static constexpr std::string_view ClassName`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/Variant.h"

namespace engine {

class Component;
class LoadContext;
class RefRemap;
// Named early because TypeRegistry::Register takes a function on a TypeBuilder, which is defined
// further down.
template <class T>
class TypeBuilder;

// One method callable by name. The parameter type names tell overloads apart, so two methods may
// share a name as long as these lists differ.
struct MethodInfo {
    std::string name;
    std::vector<std::string> parameterTypes;
    std::string returnType;
    bool isStatic = false;
    // For an instance method, self must be an object that has the registered method's class as its
    // type or a base; a static method ignores it. The vector is not const because a call with too
    // few arguments lengthens it.
    std::function<Variant(Object* self, std::vector<Variant>& args)> invoke;

    Variant Invoke(Object* self, std::vector<Variant>& args) const { return invoke(self, args); }
};

class TypeInfo {
public:
    const std::string& name() const { return _name; }
    const std::string& baseName() const { return _base; }
    bool isComponent() const { return bool(createComponent); }
    bool isAsset() const { return bool(createAsset); }
    // True when this type is the named type or derives from it (as registered).
    bool IsA(const std::string& typeName) const;

    // Exact match on parameter type names; searches registered bases too.
    const MethodInfo* FindMethod(const std::string& method,
                                 const std::vector<std::string>& parameterTypes) const;
    std::vector<const MethodInfo*> FindMethods(const std::string& method) const;
    const std::vector<MethodInfo>& methods() const { return _methods; }

    // An empty function means the type lacks that ability. isComponent and isAsset test just that,
    // so setting a factory also decides the kind of the type.
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<Component>(const Component&)> cloneComponent;
    std::function<std::shared_ptr<Object>()> createAsset;
    std::function<void(Object&, const nlohmann::json&, LoadContext&)> readFields;
    std::function<void(Object&, RefRemap&)> remapRefs;

    std::string _name;
    std::string _base;
    // Adding a method can move the entries, so a pointer to one holds only while no further method
    // is added.
    std::vector<MethodInfo> _methods;
};

class TypeRegistry {
public:
    static TypeInfo* Find(const std::string& fullName);
    static const TypeInfo* Of(const Object& object);
    static const TypeInfo* Of(std::type_index type);
    static TypeInfo& Add(const std::string& fullName, std::type_index type);
    static std::vector<const TypeInfo*> All();

    // The bool result exists so that ENGINE_REFLECT can call this as the initialiser of a static
    // constant.
    template <class T>
    static bool Register(void (*reflect)(TypeBuilder<T>&));
};

// Handed to the body of ENGINE_REFLECT as `type`. It writes straight into the TypeInfo it refers
// to, and each call returns the builder, so calls can be chained.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    template <class Base>
    TypeBuilder& BaseType() {
        _info._base = TypeNameOf<Base>();
        return *this;
    }

    // R, C and A are deduced from the member pointer. C is the class that declares the method,
    // which may be a base of T, so the cast goes to C. An overloaded method must be cast to the
    // wanted signature first, or deduction fails.
    template <class R, class C, class... A>
    TypeBuilder& Method(std::string name, R (C::*fn)(A...)) {
        MethodInfo m = Make<R, A...>(std::move(name), false);
        m.invoke = [fn](Object* self, std::vector<Variant>& args) {
            return Call<R, A...>([&](A... a) -> R { return (dynamic_cast<C*>(self)->*fn)(a...); }, args);
        };
        _info._methods.push_back(std::move(m));
        return *this;
    }
    // A pointer to a const method is a different type that the overload above does not match.
    template <class R, class C, class... A>
    TypeBuilder& Method(std::string name, R (C::*fn)(A...) const) {
        MethodInfo m = Make<R, A...>(std::move(name), false);
        m.invoke = [fn](Object* self, std::vector<Variant>& args) {
            return Call<R, A...>([&](A... a) -> R { return (dynamic_cast<const C*>(self)->*fn)(a...); },
                                 args);
        };
        _info._methods.push_back(std::move(m));
        return *this;
    }
    template <class R, class... A>
    TypeBuilder& StaticMethod(std::string name, R (*fn)(A...)) {
        MethodInfo m = Make<R, A...>(std::move(name), true);
        m.invoke = [fn](Object*, std::vector<Variant>& args) { return Call<R, A...>(fn, args); };
        _info._methods.push_back(std::move(m));
        return *this;
    }

private:
    template <class R, class... A>
    static MethodInfo Make(std::string name, bool isStatic) {
        MethodInfo m;
        m.name = std::move(name);
        // Const and references are stripped, so a method taking (const std::string&, int) is
        // listed under the names of std::string and int, in that order. Lookups must use the
        // stripped names.
        m.parameterTypes = {TypeNameOf<std::remove_cvref_t<A>>()...};
        m.returnType = TypeNameOf<R>();
        m.isStatic = isStatic;
        return m;
    }
    // Pairs each argument with its parameter by position: for (const std::string&, bool) it calls
    // f(args[0].Get<std::string>(), args[1].Get<bool>()). The unboxed values are temporaries that
    // live until the call returns, so const references work, but a parameter that is a non-const
    // reference does not compile.
    template <class R, class... A, class F, size_t... I>
    static Variant CallWith(F&& f, std::vector<Variant>& args, std::index_sequence<I...>) {
        // A void call has no value to box. It gives an empty Variant, whose blank type name makes
        // isVoid() true.
        if constexpr (std::is_void_v<R>) {
            f(args[I].template Get<std::remove_cvref_t<A>>()...);
            Variant v = Variant();
            return v;
        } else {
            return Variant::From<R>(f(args[I].template Get<std::remove_cvref_t<A>>()...));
        }
    }
    template <class R, class... A, class F>
    static Variant Call(F&& f, std::vector<Variant>& args) {
        // Missing arguments become empty Variants, which unbox to zero, false, an empty string,
        // null or an empty array. Arguments beyond the parameter count are ignored.
        if (args.size() < sizeof...(A)) args.resize(sizeof...(A));
        return CallWith<R, A...>(std::forward<F>(f), args, std::index_sequence_for<A...>{});
    }

    TypeInfo& _info;
};

}  // namespace engine

#include "engine/reflect/TypeRegistration.h"

// Two steps are needed: ## pastes its operands unexpanded, so a single macro would glue on the
// word __LINE__ instead of its number.
#define ENGINE_REFLECT_CAT2(a, b) a##b
#define ENGINE_REFLECT_CAT(a, b) ENGINE_REFLECT_CAT2(a, b)
// Declares a function, registers it through a static constant set during static initialisation,
// then opens the function's definition, so the braces after the macro become its body. The line
// number in the names allows several uses in one file, one per line.
#define ENGINE_REFLECT(Type)                                                                       \
    static void ENGINE_REFLECT_CAT(engine_reflect_, __LINE__)(::engine::TypeBuilder<Type> & type); \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CAT(engine_registered_, __LINE__) =          \
        ::engine::TypeRegistry::Register<Type>(&ENGINE_REFLECT_CAT(engine_reflect_, __LINE__));    \
    static void ENGINE_REFLECT_CAT(engine_reflect_,                                                \
                                   __LINE__)([[maybe_unused]] ::engine::TypeBuilder<Type> & type)
