/*
 * Clicks a button by calling its pointer handler directly and counts what reaches the listeners.
 * Each test builds its own world and button, so no listener carries over.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace {

TEST(Button, ClicksReachListenersOnlyWhileActiveEnabledAndInteractable) {
    engine::testing::Harness h;
    auto* button = engine::SceneObject::Create("button")->AddComponent<engine::Button>();
    int clicks = 0;
    // The returned id is the handle for removing this listener later.
    int id = button->onClick.AddListener([&clicks] { ++clicks; });
    button->OnPointerClick();
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    // Each of the three switches is turned off alone and then restored, so each must block the
    // click by itself.
    button->OnPointerClick();
    button->interactable = true;
    button->setEnabled(false);
    button->OnPointerClick();
    button->setEnabled(true);
    button->sceneObject()->SetActive(false);
    button->OnPointerClick();
    button->sceneObject()->SetActive(true);
    EXPECT_EQ(clicks, 1);
    button->onClick.RemoveListener(id);
    button->OnPointerClick();
    EXPECT_EQ(clicks, 1);
}

TEST(Button, ACopyKeepsTheSwitchButNotTheRunTimeListeners) {
    engine::testing::Harness h;
    auto* button = engine::SceneObject::Create("button")->AddComponent<engine::Button>();
    button->interactable = false;
    button->onClick.AddListener([] {});
    // The copy takes over interactable but starts with an empty listener list.
    auto* copy = engine::Instantiate(button);
    EXPECT_FALSE(copy->interactable);
    EXPECT_EQ(copy->onClick.listenerCount(), 0);
}

TEST(Button, AListenerAddedDuringAClickWaitsForTheNextClick) {
    engine::testing::Harness h;
    auto* button = engine::SceneObject::Create("button")->AddComponent<engine::Button>();
    int late = 0;
    // Each click adds another inner listener. The second click runs the one added by the first,
    // while the one it adds itself waits again, so late is 1 and not 2.
    button->onClick.AddListener([&] { button->onClick.AddListener([&late] { ++late; }); });
    button->OnPointerClick();
    EXPECT_EQ(late, 0);
    button->OnPointerClick();
    EXPECT_EQ(late, 1);
}

}  // namespace
