// A copied hierarchy: the top object's name and one clip per object below it
// (the top object's own path is "").
#pragma once

#include <string>
#include <vector>

#include "samples/layvex/Clipboard.h"

namespace Quenby::Layvex {

class ClipboardHierarchy {
public:
    std::string _name;
    std::vector<Clipboard> _clips;

    // Orders the clips by depth (the number of '/' in the path), keeping the order of equal depths.
    void SortWithDepth();
};

}  // namespace Quenby::Layvex
