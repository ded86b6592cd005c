// How an arranging operation represents an object: by its pivot (the position
// of its transform) or by the centre of its bounding box.
#pragma once

namespace Quenby::Layvex {

enum class OrientType { Pivot = 0, Bound = 1 };

}  // namespace Quenby::Layvex
