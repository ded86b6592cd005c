// Points the references of a copied object at the copies of their targets: a
// reference into the copied hierarchy follows the copy, any other stays.
#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/reflect/JsonFields.h"

namespace engine {

class RefRemap {
public:
    std::unordered_map<const Object*, Object*> map;

    template <class T>
    void operator()(std::string_view, T& field) {
        Visit(field);
    }

    template <class T>
    void Visit(T& field) {
        using U = std::remove_cvref_t<T>;
        if constexpr (IsRef<U>::value) {
            auto it = map.find(field.get());
            if (it != map.end()) {
                using Target = std::remove_cvref_t<decltype(*field.get())>;
                field = dynamic_cast<Target*>(it->second);
            }
        } else if constexpr (IsVector<U>::value) {
            for (auto& e : field) Visit(e);
        } else if constexpr (IsStringMap<U>::value) {
            for (auto& [k, v] : field) Visit(v);
        } else if constexpr (IsOptional<U>::value) {
            if (field) Visit(*field);
        } else if constexpr (HasFields<U> && !std::is_base_of_v<Object, U>) {
            field.Fields(*this);
        }
    }
};

}  // namespace engine
