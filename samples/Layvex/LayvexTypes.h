// How the arranging tools represent an object (its pivot or the centre of its
// bounding box) and in which space they give coordinates.
#pragma once

#include <cstdint>

namespace Quenby::Layvex {

enum class OrientType : int32_t { Pivot = 0, Bound = 1 };
enum class SpaceType : int32_t { Local = 0, World = 1 };

}  // namespace Quenby::Layvex
