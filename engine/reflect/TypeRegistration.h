// How TypeRegistry::Register fills a TypeInfo from a C++ type.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/JsonFields.h"
#include "engine/reflect/RefRemap.h"

namespace engine {

// A type with `void AfterLoad(LoadContext&)` checks itself once all its fields are read.
template <class T>
concept HasAfterLoad = requires(T& t, LoadContext& ctx) {
    t.AfterLoad(ctx);
};

template <class T>
bool TypeRegistry::Register(void (*reflect)(TypeBuilder<T>&)) {
    // The registry owns the TypeInfo; everything below fills it in place.
    TypeInfo& info = Add(std::string(T::ClassName), std::type_index(typeid(T)));
    // What a component can do follows from its constructors: without a default one it gets no
    // createComponent, without a copy one no cloneComponent.
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>) {
        if constexpr (std::is_default_constructible_v<T>)
            info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (std::is_copy_constructible_v<T>)
            info.cloneComponent = [](const Component& c) {
                // The cast is unchecked, so the component passed in must really be a T.
                return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
            };
    }
    if constexpr (std::is_base_of_v<Object, T> && !std::is_base_of_v<Component, T> &&
                  !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.createAsset = [] { return std::shared_ptr<Object>(std::make_shared<T>()); };
    }
    if constexpr (HasFields<T>) {
        // AfterLoad comes last so that it sees every plain field. References read here are only
        // queued as fixups, so it cannot count on them yet.
        info.readFields = [](Object& o, const nlohmann::json& j, LoadContext& ctx) {
            JsonFieldReader r(j, ctx);
            static_cast<T&>(o).Fields(r);
            r.Finish();
            if constexpr (HasAfterLoad<T>) static_cast<T&>(o).AfterLoad(ctx);
        };
        // The same Fields method serves a different visitor here, so a reference that Fields does
        // not list is not remapped in copies.
        info.remapRefs = [](Object& o, RefRemap& remap) { static_cast<T&>(o).Fields(remap); };
    }
    TypeBuilder<T> builder(info);
    reflect(builder);
    return true;
}

}  // namespace engine
