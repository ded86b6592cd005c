// The models sample shows the three counters and the two tables, then counts
// up; the scene-initialisation sample answers a second after it starts.
#include "samples/sample/SampleMenuModel.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "samples/sample/SampleFoodListModel.h"
#include "samples/sample/SampleInitSceneSub.h"
#include "samples/sample/SampleItemListModel.h"

namespace {

using QXPackage::Sample::SampleMenuModel;

// Steps the harness frame by frame and reads what the menu model writes into its labels and what
// the scene initialiser logs. The fixture sets up the two counters and the static food list before
// each test, and leaves the item list without a value. The food list is static and would outlive
// the test, so the destructor resets it.
class SampleModelsMenu : public ::testing::Test {
protected:
    SampleModelsMenu() {
        std::make_shared<SampleAppModel>()->Init();
        std::make_shared<SampleGameDataStable>()->Init();
        SampleFoodListModel::list.emplace();
        for (const char* id : {"f1", "f2"}) {
            auto row = std::make_shared<SampleFoodListModel>();
            row->id = id;
            row->FoodNameID = std::string("food_") + id;
            SampleFoodListModel::list->push_back(row);
        }
        SampleItemListModel::list.reset();
    }
    ~SampleModelsMenu() override { SampleFoodListModel::list.reset(); }
    engine::Text* Label(const char* name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Text>();
    }
    // A member is built before the constructor body and destroyed after the destructor body, so
    // the models are filled and cleared while the harness exists.
    engine::testing::Harness h;
};

TEST_F(SampleModelsMenu, CountersAndRowsShowThenEveryCounterGrows) {
    auto* menu = engine::SceneObject::Create("Models")->AddComponent<SampleMenuModel>();
    menu->appText = Label("App");
    menu->gameText = Label("Game");
    menu->foodText = Label("Food");
    menu->itemText = Label("Item");
    SampleGameDataStable::Instance()->a = 5;
    h.Step();
    EXPECT_EQ(menu->appText->text, "a = 0\nb = 0");
    EXPECT_EQ(menu->gameText->text, "a = 5\nb = 0");
    EXPECT_EQ(menu->foodText->text, "f1 = food_f1\nf2 = food_f2\n");
    EXPECT_EQ(menu->itemText->text, "");
    h.Step();
    EXPECT_EQ(menu->appText->text, "a = 1\nb = 1");
    EXPECT_EQ(menu->gameText->text, "a = 6\nb = 1");
    // The text holds the value from before the frame's increment: two steps show 0 and then 1,
    // while the counter itself already stands at 2.
    EXPECT_EQ(SampleAppModel::Instance()->a, 2);
}

TEST_F(SampleModelsMenu, TheSceneInitialisationAnswersOnceASecondLater) {
    engine::LogCapture log;
    auto* init = engine::SceneObject::Create("Init")->AddComponent<SampleInitSceneSub>();
    int answers = 0;
    init->InitScene([&] { ++answers; });
    EXPECT_TRUE(log.Contains("Scene Init A"));
    // 0.9 s stops short of the delay and the further 0.2 s makes 1.1 s, so the answer must fall
    // between the two groups of checks.
    h.StepSeconds(0.9f);
    EXPECT_FALSE(log.Contains("Scene Init B"));
    EXPECT_EQ(answers, 0);
    h.StepSeconds(0.2f);
    EXPECT_TRUE(log.Contains("Scene Init B"));
    EXPECT_EQ(answers, 1);
}

}  // namespace
