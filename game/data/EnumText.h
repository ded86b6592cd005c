// How an enumeration value prints inside an id or a key: its member name, or its
// number when no member has that value (building type 7 gives "7", so "bd_7").
#pragma once

#include <string>
#include <type_traits>

#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

template <class E>
requires std::is_enum_v<E> std::string EnumText(E value) {
    for (const auto& [name, v] : engine::EnumNames<E>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace QXPackage::Vorlane
