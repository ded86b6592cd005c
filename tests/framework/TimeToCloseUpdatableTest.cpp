// A timed close on a menu the menu manager opened: the manager closes it by the
// object's name once the time since its opening has passed.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/TimeToCloseUpdatable.h"
#include "ui/MenuFixture.h"

namespace fwtest {
namespace {

using namespace QXPackage;

TEST(TimeToCloseUpdatable, TheMenuManagerClosesTheMenuByName) {
    MenuScene scene;
    auto* tip = scene.Place("tipToast");
    auto* timed = tip->sceneObject()->AddComponent<TimeToCloseUpdatable>();
    timed->destroyTime = 1;
    auto* menus = scene.Wake();
    auto isOpen = [&] {
        auto open = scene.Open();
        return std::find(open.begin(), open.end(), "tipToast") != open.end();
    };
    scene.world.h.StepSeconds(2);  // time passing before the opening does not count
    ASSERT_TRUE(menus->OpenMenu<Menu>("tipToast"));
    scene.world.h.StepSeconds(0.9f);
    EXPECT_TRUE(isOpen());
    scene.world.h.StepSeconds(0.2f);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(scene.world.h.log.HasErrors());
}

}  // namespace
}  // namespace fwtest
