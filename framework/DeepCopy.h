// A deep copy of a saved record graph through the records' Fields lists, as a
// write to the object serialiser and a read back would give it: every listed
// field is copied; lists, arrays, maps and optional values element by element;
// records held by shared_ptr become new records, and a record reached twice (or
// through a cycle) is copied once, so the copy shares and loops where the source
// does. What a class does not list (listener lists, caches) comes back at its
// default. Assets (engine objects: textures, table rows) and scene references
// are not part of a saved graph and stay shared, as do a type-erased member
// (engine Boxed) and a derived record behind a base pointer, whose classes the
// copier cannot see.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <string>

#include "engine/core/Object.h"
#include "engine/reflect/TypeName.h"

namespace QXPackage {

class DeepCopy {
public:
    // Gathers the addresses of a record's listed fields.
    struct Collect {
        std::vector<const void*> fields;
        template <class F>
        void operator()(std::string_view, F& field) {
            fields.push_back(&field);
        }
    };

    // A record class the serialiser can write: a class name and a Fields list.
    template <class T>
    static constexpr bool Copyable = engine::HasClassName<T>&& requires(T& t, DeepCopy::Collect& c) {
        t.Fields(c);
    };

    template <class T>
    static std::shared_ptr<T> Of(const std::shared_ptr<T>& source) {
        DeepCopy copier;
        return copier.Shared(source);
    }
    // dst takes src's listed fields, deep as above; what src's class does not list
    // keeps dst's values.
    template <class T>
    static void Into(const T& src, T& dst) {
        DeepCopy copier;
        copier.Value(src, dst);
    }

private:
    struct Apply {
        DeepCopy& copier;
        const std::vector<const void*>& fields;
        size_t next = 0;
        template <class F>
        void operator()(std::string_view, F& field) {
            copier.Value(*static_cast<const F*>(fields[next++]), field);
        }
    };

    template <class T>
    static constexpr bool Listed = requires(T& t, Collect& c) {
        t.Fields(c);
    };
    template <class T>
    static constexpr bool Sequence = requires(T& t, const T& c) {
        typename T::value_type;
        t.clear();
        t.emplace_back();
        c.begin();
    }
    &&!requires { typename T::mapped_type; };
    template <class T>
    static constexpr bool Mapping = requires(T& t, const T& c) {
        typename T::key_type;
        typename T::mapped_type;
        t.clear();
        c.begin();
        t[std::declval<const typename T::key_type&>()];
    };

    template <class T>
    struct Kind {
        static constexpr bool optional = false, shared = false;
    };
    template <class E>
    struct Kind<std::optional<E>> {
        static constexpr bool optional = true, shared = false;
    };
    template <class E>
    struct Kind<std::shared_ptr<E>> {
        static constexpr bool optional = false, shared = true;
    };

    template <class T>
    static constexpr bool Plain =
        std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

    template <class T>
    void Value(const T& src, T& dst) {
        if constexpr (Plain<T>) {
            dst = src;
        } else if constexpr (Kind<T>::shared) {
            dst = Shared(src);
        } else if constexpr (Kind<T>::optional) {
            if (!src) {
                dst.reset();
            } else {
                dst.emplace();
                Value(*src, *dst);
            }
        } else if constexpr (Mapping<T>) {
            dst.clear();
            for (const auto& entry : src) Value(entry.second, dst[entry.first]);
        } else if constexpr (Sequence<T>) {
            if constexpr (Plain<typename T::value_type>) {
                dst = src;
            } else {
                dst.clear();
                for (const auto& element : src) Value(element, dst.emplace_back());
            }
        } else if constexpr (Listed<T>) {
            Collect collect;
            const_cast<T&>(src).Fields(collect);
            Apply apply{*this, collect.fields};
            dst.Fields(apply);
        } else {
            dst = src;
        }
    }

    template <class E>
    std::shared_ptr<E> Shared(const std::shared_ptr<E>& src) {
        if (!src) return nullptr;
        if constexpr (std::is_base_of_v<engine::Object, E> || std::is_abstract_v<E> ||
                      !std::is_default_constructible_v<E> || !Listed<E>) {
            return src;
        } else {
            if constexpr (std::is_polymorphic_v<E>)
                if (typeid(*src) != typeid(E)) return src;
            if (auto it = _copies.find(src.get()); it != _copies.end())
                return std::static_pointer_cast<E>(it->second);
            auto copy = std::make_shared<E>();
            // Known before its fields are copied, so that a cycle comes back to it.
            _copies.emplace(src.get(), copy);
            Value(*src, *copy);
            return copy;
        }
    }

    std::unordered_map<const void*, std::shared_ptr<void>> _copies;
};

}  // namespace QXPackage
