#include "framework/FlagButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "framework/Flag.h"
#include "framework/ui/TutorialEntity.h"
#include "framework/ui/TutorialManager.h"

namespace fwtest {

using Condition = QXPackage::FlagButton::EnableCondition;

struct Store : QXPackage::IFlag {
    std::vector<QXPackage::FlagEntity> array;
    std::vector<QXPackage::FlagEntity>& FlagArray() override { return array; }
};

class FlagButtonClick : public ::testing::Test {
protected:
    void SetUp() override {
        QXPackage::Flag::Instance = std::make_shared<QXPackage::Flag>(std::make_shared<Store>());
        button = engine::SceneObject::Create("button")->AddComponent<QXPackage::FlagButton>();
        button->flagName = "stage";
        button->onClick.AddListener([this] { ++clicks; });
    }
    void TearDown() override { QXPackage::Flag::Instance.reset(); }
    bool Clicks() {
        int before = clicks;
        button->OnPointerClick();
        return clicks > before;
    }

    FrameworkWorld world;
    QXPackage::FlagButton* button = nullptr;
    int clicks = 0;
};

TEST_F(FlagButtonClick, TheConditionDecidesWhetherTheClickGoesThrough) {
    struct Case {
        Condition condition;
        int num, value;
        bool passes;
    };
    const Case cases[] = {
        {Condition::Above, 2, 2, true},
        {Condition::Above, 2, 3, true},
        {Condition::Above, 2, 1, false},
        {Condition::Equal, 2, 2, true},
        {Condition::Equal, 2, 3, false},
        {Condition::Not, 2, 3, true},
        {Condition::Not, 2, 2, false},
        {Condition::Below, 2, 2, true},
        {Condition::Below, 2, 3, false},
        {Condition::Equal, 0, 0, true},
        {static_cast<Condition>(9), 0, 0, false},
    };
    for (const auto& c : cases) {
        button->enableCondition = c.condition;
        button->num = c.num;
        QXPackage::Flag::Instance->SetFlag("stage", c.value);
        EXPECT_EQ(Clicks(), c.passes) << int(c.condition) << " " << c.num << " " << c.value;
    }
}

TEST_F(FlagButtonClick, WithoutFlagsOrAFlagNameEveryClickGoesThrough) {
    button->enableCondition = Condition::Above;
    button->num = 5;
    button->interactable = false;  // the button's own switch is not consulted
    QXPackage::Flag::Instance.reset();
    EXPECT_TRUE(Clicks());
    QXPackage::Flag::Instance = std::make_shared<QXPackage::Flag>(std::make_shared<Store>());
    EXPECT_FALSE(Clicks());
    button->flagName.clear();
    EXPECT_TRUE(Clicks());
}

TEST_F(FlagButtonClick, ATutorialsTemporaryFlagTakesThePlaceOfTheSavedOne) {
    button->enableCondition = Condition::Equal;
    button->num = 7;
    QXPackage::Flag::Instance->SetFlag("stage", 1);
    auto* tutorial =
        engine::SceneObject::Create("[TutorialManager]")->AddComponent<QXPackage::TutorialManager>();
    QXPackage::TutorialManager::_instance = tutorial;
    // Temporary flags count only while a tutorial runs.
    tutorial->instantFlag.push_back({"stage", 7});
    EXPECT_FALSE(Clicks());
    tutorial->tutorialEntity = engine::SceneObject::Create("T1")->AddComponent<QXPackage::TutorialEntity>();
    EXPECT_TRUE(Clicks());
    QXPackage::TutorialManager::_instance = nullptr;
}

}  // namespace fwtest
