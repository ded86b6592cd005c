// Reads a class's fields from JSON through its Fields visitor. Supported field
// kinds: numbers, bools, strings, enums (number or registered name), vectors and
// quaternions of glm, Color, lists, string-keyed maps, optional values, nested
// value types with their own Fields, Ref<T> to objects within the same template
// (a path of child names, "" for the root, "Child:Full.Type.Name" to pick a
// component), and shared_ptr to assets (a resource path) or to inline records.
// A type with a member `void ReadJson(const nlohmann::json&, LoadContext&)` reads
// itself (the state-machine variable holders, which take a literal or a variable).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeName.h"

namespace engine {

// Optional names for an enum in data: specialise with
//   static constexpr std::array<std::pair<std::string_view, T>, N> entries{...};
template <class T>
struct EnumNames;

// EnumNames is only declared in general, so an enum without its own specialisation fails this test
// and FromJson then takes numbers only for it.
template <class T>
concept HasEnumNames = requires {
    EnumNames<T>::entries;
};

// Tests only that Fields can be called with a reader, which is named here ahead of its definition.
// FromJson uses it to tell nested value types from kinds it cannot read.
template <class T>
concept HasFields = requires(T& t, class JsonFieldReader& r) {
    t.Fields(r);
};

template <class T>
concept HasReadJson = requires(T& t, const nlohmann::json& j, LoadContext& ctx) {
    t.ReadJson(j, ctx);
};

// These traits match the bare type, so callers strip const and references first, as FromJson does
// with U.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
// Matches only maps with std::string keys and the default ordering and allocator; a map with
// another comparator is not taken for one.
template <class V>
struct IsStringMap<std::map<std::string, V>> : std::true_type {};

// Loads an asset by resource path; defined by the resource module.
std::shared_ptr<Object> LoadAssetForField(const std::string& path, const std::string& typeName,
                                          LoadContext& ctx);
// Builds a registered object from {"type": ..., "fields": {...}} inline data.
std::shared_ptr<Object> CreateInlineObject(const nlohmann::json& j, const std::string& typeName,
                                           LoadContext& ctx);

// Declared ahead because the two call each other: the reader passes each field to FromJson, and
// FromJson makes a new reader for nested types.
template <class T>
void FromJson(const nlohmann::json& j, T& out, LoadContext& ctx);

class JsonFieldReader {
public:
    // Keeps references to the JSON and the context, so both must outlive the reader. A value that
    // is not an object is reported once here; the calls that follow then do nothing.
    JsonFieldReader(const nlohmann::json& object, LoadContext& ctx) : _obj(object), _ctx(ctx) {
        if (!_obj.is_object()) _ctx.Error("expected an object of fields");
    }

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!_obj.is_object()) return;
        // Noted before the look-up, so that Finish knows the name as a field whatever its value
        // turns out to be.
        _used.emplace(name);
        auto it = _obj.find(std::string(name));
        // A missing key is no error: the field keeps the value it had, normally the default from
        // its class.
        if (it == _obj.end()) return;
        // The name stays on the path while the value is read, so an error inside it gives the
        // right pointer and line. Each Push needs its Pop, or later errors would point to the
        // wrong place.
        _ctx.Push(name);
        FromJson(*it, field, _ctx);
        _ctx.Pop();
    }

    // Reports every key that names no field.
    void Finish() {
        // Call this after Fields has visited every field, since any key not yet asked for counts
        // as unknown. With fields center and radius, the data {"radius": 1, "raduis": 2} reports
        // only "raduis".
        if (!_obj.is_object()) return;
        for (auto it = _obj.begin(); it != _obj.end(); ++it)
            if (!_used.count(it.key())) {
                _ctx.Push(it.key());
                _ctx.Error("unknown field '" + it.key() + "'");
                _ctx.Pop();
            }
    }

private:
    const nlohmann::json& _obj;
    LoadContext& _ctx;
    std::set<std::string, std::less<>> _used;
};

template <class T>
void FromJson(const nlohmann::json& j, T& out, LoadContext& ctx) {
    using U = std::remove_cvref_t<T>;
    // The order of the branches matters. A type's own ReadJson wins over every general rule, and
    // bool must come before the integral branch because it is an integral type too. Mismatches are
    // reported through the context and leave most kinds of field as they were.
    if constexpr (HasReadJson<U>) {
        out.ReadJson(j, ctx);
    } else if constexpr (std::is_same_v<U, bool>) {
        // Whole numbers are accepted as well: 0 reads as false and any other as true.
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number_integer())
            out = j.get<int64_t>() != 0;
        else
            ctx.Error("expected true or false");
    } else if constexpr (std::is_enum_v<U>) {
        // A number is cast as it is, without a check that the enum declares such a value; only
        // names are checked against the entries.
        if (j.is_number_integer()) {
            out = static_cast<U>(j.get<int64_t>());
        } else if (j.is_string()) {
            if constexpr (HasEnumNames<U>) {
                for (auto& [n, v] : EnumNames<U>::entries)
                    if (n == j.get<std::string>()) {
                        out = v;
                        return;
                    }
                ctx.Error("unknown enum name '" + j.get<std::string>() + "'");
            } else {
                ctx.Error("this enum takes numbers only");
            }
        } else {
            ctx.Error("expected an enum value");
        }
    } else if constexpr (std::is_integral_v<U>) {
        // A float is accepted when it has no fraction: 3.0 is stored as 3, while 3.5 fails the
        // comparison with its truncated value and is reported.
        if (j.is_number_integer())
            out = static_cast<U>(j.get<int64_t>());
        else if (j.is_number_float() && j.get<double>() == double(int64_t(j.get<double>())))
            out = static_cast<U>(j.get<double>());
        else
            ctx.Error("expected an integer");
    } else if constexpr (std::is_floating_point_v<U>) {
        if (j.is_number())
            out = static_cast<U>(j.get<double>());
        else
            ctx.Error("expected a number");
    } else if constexpr (std::is_same_v<U, std::string>) {
        // Null reads as an empty string, which differs from a missing key: that leaves the field
        // untouched.
        if (j.is_string())
            out = j.get<std::string>();
        else if (j.is_null())
            out.clear();
        else
            ctx.Error("expected a string");
    } else if constexpr (std::is_same_v<U, glm::vec2> || std::is_same_v<U, glm::vec3> ||
                         std::is_same_v<U, glm::vec4> || std::is_same_v<U, glm::ivec2> ||
                         std::is_same_v<U, glm::ivec3>) {
        constexpr int n = U::length();
        // Both the length and every element are checked before anything is written, so a bad array
        // never leaves the vector half changed.
        if (!j.is_array() || int(j.size()) != n ||
            !std::all_of(j.begin(), j.end(), [](auto& e) { return e.is_number(); })) {
            ctx.Error("expected an array of " + std::to_string(n) + " numbers");
            return;
        }
        for (int k = 0; k < n; ++k) out[k] = static_cast<typename U::value_type>(j[k].template get<double>());
    } else if constexpr (std::is_same_v<U, glm::quat>) {
        // The length decides the meaning: three numbers are Euler angles in degrees, four are the
        // quaternion itself.
        if (j.is_array() && j.size() == 3 &&
            std::all_of(j.begin(), j.end(), [](auto& e) { return e.is_number(); })) {
            out = QuatFromEulerDegrees(glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
        } else if (j.is_array() && j.size() == 4 &&
                   std::all_of(j.begin(), j.end(), [](auto& e) { return e.is_number(); })) {
            // Data puts w last, but the glm constructor takes it first, hence j[3] in front: [0,
            // 0, 0, 1] becomes the identity rotation.
            out = glm::quat(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        } else {
            ctx.Error("expected euler angles [x, y, z] or a quaternion [x, y, z, w]");
        }
    } else if constexpr (std::is_same_v<U, Color>) {
        if (j.is_string()) {
            if (!Color::Parse(j.get<std::string>(), out))
                ctx.Error("bad colour '" + j.get<std::string>() + "'");
        } else if (j.is_array() && (j.size() == 3 || j.size() == 4) &&
                   std::all_of(j.begin(), j.end(), [](auto& e) { return e.is_number(); })) {
            // With three numbers the alpha is 1, so [1, 0, 0] is opaque red.
            out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                   j.size() == 4 ? j[3].get<float>() : 1.0f};
        } else {
            ctx.Error("expected a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
        }
    } else if constexpr (IsVector<U>::value) {
        if (!j.is_array()) {
            ctx.Error("expected a list");
            return;
        }
        // Clearing first gives every element a fresh default instead of a leftover from an earlier
        // value. The full size is set before any element is read because a Ref inside keeps the
        // address of its slot for a fixup; growing the list element by element would move those
        // slots.
        out.clear();
        out.resize(j.size());
        for (size_t k = 0; k < j.size(); ++k) {
            ctx.Push(k);
            FromJson(j[k], out[k], ctx);
            ctx.Pop();
        }
    } else if constexpr (IsStringMap<U>::value) {
        if (!j.is_object()) {
            ctx.Error("expected an object");
            return;
        }
        // The map is not cleared: entries already there stay unless the data has the same key, and
        // such an entry is read over its present value.
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.Push(it.key());
            FromJson(it.value(), out[it.key()], ctx);
            ctx.Pop();
        }
    } else if constexpr (IsOptional<U>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename U::value_type v{};
            FromJson(j, v, ctx);
            out = std::move(v);
        }
    } else if constexpr (IsRef<U>::value) {
        using Target = typename std::remove_cvref_t<decltype(*out.get())>;
        // Null needs no target, so it is stored at once and allowed even where references are not.
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Error("expected a reference path");
            return;
        }
        if (!ctx.allowRefs) {
            ctx.Error("references are only allowed inside templates and scenes");
            return;
        }
        std::string path = j.get<std::string>();
        std::string typeName;
        if constexpr (HasClassName<Target>) typeName = std::string(Target::ClassName);
        // Position is captured now, because by the time the fixup runs the path has moved on and
        // would name another place.
        std::string where = ctx.Pointer();
        int line = ctx.Line();
        // The fixup writes through this address later, so the object that holds the field must
        // neither move nor be destroyed before the fixups have run. The same goes for the context.
        U* slot = &out;
        LoadContext* c = &ctx;
        // The target may not exist yet, so the look-up waits. The loader must have set resolveRef
        // before it runs the fixups.
        ctx.fixups.push_back([slot, path, typeName, where, line, c] {
            Object* o = c->resolveRef(path, typeName);
            auto* t = dynamic_cast<Target*>(o);
            // Reached both when nothing was found and when the object has another type, since a
            // dynamic_cast of null gives null. The reference then keeps its previous value.
            if (!t) {
                c->Error("reference '" + path + "' at " + where + " (line " + std::to_string(line) +
                         ") names no " + (typeName.empty() ? std::string("object of that type") : typeName));
                return;
            }
            *slot = t;
        });
    } else if constexpr (IsSharedPtr<U>::value) {
        using Target = typename U::element_type;
        if (j.is_null()) {
            out.reset();
            return;
        }
        // Targets derived from Object are loaded by path or built inline through the registry;
        // other targets are plain records owned by this field.
        if constexpr (std::is_base_of_v<Object, Target>) {
            std::string typeName;
            if constexpr (HasClassName<Target>) typeName = std::string(Target::ClassName);
            std::shared_ptr<Object> o;
            if (j.is_string())
                o = LoadAssetForField(j.get<std::string>(), typeName, ctx);
            else if (j.is_object())
                o = CreateInlineObject(j, typeName, ctx);
            else
                ctx.Error("expected a resource path or an inline object");
            // Without an object the field keeps what it had.
            if (!o) return;
            auto t = std::dynamic_pointer_cast<Target>(o);
            // After a type mismatch t is null, so the field ends up empty rather than keeping its
            // old value.
            if (!t) ctx.Error("'" + o->name() + "' is not a " + typeName);
            out = t;
        } else if constexpr (HasFields<Target> && std::is_default_constructible_v<Target>) {
            // The record starts from its defaults and replaces the old one as a whole, even when
            // some of its fields were reported as wrong.
            auto t = std::make_shared<Target>();
            JsonFieldReader r(j, ctx);
            t->Fields(r);
            r.Finish();
            out = t;
        } else {
            // Reported at load time instead of failing the build, so a class may have such a field
            // as long as its data leaves it out or gives null.
            ctx.Error("this field cannot be read from data");
        }
    } else if constexpr (HasFields<U>) {
        // Nested values are read in place: keys that are left out keep the values the outer object
        // gave them.
        JsonFieldReader r(j, ctx);
        out.Fields(r);
        r.Finish();
    } else {
        // The condition depends on U, so it fails only when this branch is instantiated for a
        // type, not whenever the header is included.
        static_assert(sizeof(U) == 0, "field type cannot be read from JSON");
    }
}

}  // namespace engine
