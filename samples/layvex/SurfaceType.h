// What PlaceToSurface puts an object on: the colliders below it or a height plane.
#pragma once

namespace Quenby::Layvex {

enum class SurfaceType { Collider = 0, Height = 1 };

}  // namespace Quenby::Layvex
