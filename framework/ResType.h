// The kind of object a resource entry names.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/reflect/JsonFields.h"

namespace QXPackage {

// The values are written out, so a new kind can be inserted without renumbering the others.
enum class ResType { SceneObject = 0, Sprite = 1, Texture2D = 2, Material = 3, AudioClip = 4 };

}  // namespace QXPackage

ENGINE_ENUM_NAME(QXPackage::ResType, "QXPackage.ResType");

template <>
struct engine::EnumNames<QXPackage::ResType> {
    // The count is fixed by hand: a new kind needs its own row and a higher count, as a missing
    // row would leave an empty name paired with SceneObject.
    static constexpr std::array<std::pair<std::string_view, QXPackage::ResType>, 5> entries{{
        {"SceneObject", QXPackage::ResType::SceneObject},
        {"Sprite", QXPackage::ResType::Sprite},
        {"Texture2D", QXPackage::ResType::Texture2D},
        {"Material", QXPackage::ResType::Material},
        {"AudioClip", QXPackage::ResType::AudioClip},
    }};
};
