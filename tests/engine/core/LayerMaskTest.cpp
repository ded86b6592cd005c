// Layers by name: the built-in names, names the game adds, and unknown names.
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"

namespace {

TEST(LayerMask, BuiltInNamesAndAddedNames) {
    // The name table is shared by the whole process, so it is reset before the checks and again
    // after them.
    engine::LayerMask::ResetNames();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ship"), -1);
    EXPECT_EQ(engine::LayerMask::NameToLayer(""), -1);
    engine::LayerMask::SetLayerName(8, "Ship");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ship"), 8);
    EXPECT_EQ(engine::LayerMask::LayerToName(8), "Ship");
    EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
    // An unknown name adds no bit: layers 0 and 8 give 1 + 256 = 257, and "nothing" leaves that
    // unchanged.
    EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Ship", "nothing"}), (1 << 0) | (1 << 8));
    engine::LayerMask::ResetNames();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ship"), -1);
}

}  // namespace
