// Deep copy of a record or asset through its Fields list: every listed field is
// copied, lists, maps and optional values element by element, records held by
// shared_ptr into new records of their own; shared assets (textures, atlases,
// other table rows) and scene references stay shared. What a class does not list
// in Fields (listener lists, caches) is left at its default in the copy.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace QXPackage {

class FieldCopy {
public:
    // dst takes src's listed fields; fields that src's class does not list keep
    // dst's values.
    template <class T>
    static void Copy(const T& src, T& dst) {
        Value(src, dst);
    }

private:
    struct Collect {
        std::vector<const void*> fields;
        template <class F>
        void operator()(std::string_view, F& field) {
            fields.push_back(&field);
        }
    };
    struct Apply {
        const std::vector<const void*>& fields;
        size_t next = 0;
        template <class F>
        void operator()(std::string_view, F& field) {
            Value(*static_cast<const F*>(fields[next++]), field);
        }
    };

    template <class T>
    static constexpr bool Listed = requires(T& t, Collect& c) {
        t.Fields(c);
    };

    template <class T>
    struct Kind {
        static constexpr bool vector = false, map = false, optional = false, shared = false;
    };
    template <class E, class A>
    struct Kind<std::vector<E, A>> {
        static constexpr bool vector = true, map = false, optional = false, shared = false;
    };
    template <class K, class V, class C, class A>
    struct Kind<std::map<K, V, C, A>> {
        static constexpr bool vector = false, map = true, optional = false, shared = false;
    };
    template <class E>
    struct Kind<std::optional<E>> {
        static constexpr bool vector = false, map = false, optional = true, shared = false;
    };
    template <class E>
    struct Kind<std::shared_ptr<E>> {
        static constexpr bool vector = false, map = false, optional = false, shared = true;
    };

    template <class T>
    static void Value(const T& src, T& dst) {
        if constexpr (Kind<T>::vector) {
            dst.clear();
            dst.resize(src.size());
            for (size_t i = 0; i < src.size(); ++i) Value(src[i], dst[i]);
        } else if constexpr (Kind<T>::map) {
            dst.clear();
            for (auto& [key, value] : src) Value(value, dst[key]);
        } else if constexpr (Kind<T>::optional) {
            if (!src) {
                dst.reset();
            } else {
                dst.emplace();
                Value(*src, *dst);
            }
        } else if constexpr (Kind<T>::shared) {
            dst = Shared(src);
        } else if constexpr (Listed<T>) {
            Collect collect;
            const_cast<T&>(src).Fields(collect);
            Apply apply{collect.fields};
            dst.Fields(apply);
        } else {
            dst = src;
        }
    }

    template <class E>
    static std::shared_ptr<E> Shared(const std::shared_ptr<E>& src) {
        if (!src) return nullptr;
        // Assets are shared resources, never duplicated by a copy of their user.
        if constexpr (std::is_base_of_v<engine::Object, E> || std::is_abstract_v<E> ||
                      !std::is_default_constructible_v<E>) {
            return src;
        } else {
            if constexpr (std::is_polymorphic_v<E>) {
                if (typeid(*src) != typeid(E)) {
                    engine::Log::Warning("FieldCopy: a derived record behind a base pointer stays shared");
                    return src;
                }
            }
            auto copy = std::make_shared<E>();
            Value(*src, *copy);
            return copy;
        }
    }
};

}  // namespace QXPackage
