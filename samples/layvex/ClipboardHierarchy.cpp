/*
 * Puts clips with shallower paths first; "" and "arm" both count 0, so only the stable sort keeps
 * their order.
 */
#include "samples/layvex/ClipboardHierarchy.h"

#include <algorithm>

namespace Quenby::Layvex {

void ClipboardHierarchy::SortWithDepth() {
    auto depth = [](const Clipboard& c) { return std::count(c._path.begin(), c._path.end(), '/'); };
    std::stable_sort(_clips.begin(), _clips.end(),
                     [&](const Clipboard& a, const Clipboard& b) { return depth(a) < depth(b); });
}

}  // namespace Quenby::Layvex
