// How PlaceToSurface turns an object it places: not at all, onto the surface
// normal, or so that a chosen local direction points along the normal.
#pragma once

namespace Quenby::Layvex {

enum class AlignMethod { Move = 0, NormalAlign = 1, Upward = 2 };

}  // namespace Quenby::Layvex
