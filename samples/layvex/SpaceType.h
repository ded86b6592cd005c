// The coordinates an arranging operation works in: the object's parent's space or the world.
#pragma once

namespace Quenby::Layvex {

enum class SpaceType { Local = 0, World = 1 };

}  // namespace Quenby::Layvex
