// A chapter's comic must end in the "NEXT" the scene graph waits for: when what
// was loaded is no comic (a failed load, another kind of object) or no menu
// service can show it, the story goes on at once instead of waiting forever.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/resources/LoadedObject.h"
#include "tests/game/CombatFixture.h"

using namespace gametest;

class OpeningComic : public CombatFixture {};

TEST_F(OpeningComic, WhatCannotBeShownGoesOnAtOnce) {
    GameController::ShowToon(nullptr);
    EXPECT_EQ(Events("NEXT"), 1) << "a failed load";
    EXPECT_TRUE(h.log.Contains("GameController.ShowToon: no comic to show"));

    auto* notAComic = engine::SceneObject::Create("notAComic");
    GameController::ShowToon(engine::LoadedObject::Template(notAComic));
    EXPECT_EQ(Events("NEXT"), 2) << "an object without comic pages, and no menu service";
}
