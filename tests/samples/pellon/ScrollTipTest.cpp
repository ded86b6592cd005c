// Scroll hints: which hint shows for where the content stands in its viewport;
// and the camera flag's clear mode from the sky.
#include "samples/pellon/ScrollTipDisplay.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "samples/tessik/UICamFlagSet.h"

namespace {

using QXPackage::Pellon::ScrollTipDisplay;

// The fixture builds a canvas, a 300 by 400 view in it and, inside the view, the content and both
// hints. The tests then change only the content's height and offset.
class ScrollTipTest : public ::testing::Test {
protected:
    ScrollTipTest() {
        engine::Application::SetScreen(800, 600, 96);
        auto* canvasObj = engine::SceneObject::Create("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        auto* canvasRect = canvasObj->AddComponent<engine::RectTransform>();
        canvasRect->anchorMin = {0, 0};
        canvasRect->anchorMax = {1, 1};
        canvasRect->sizeDelta = {0, 0};
        auto* view = engine::SceneObject::Create("View", canvasObj->transform());
        auto* viewRect = view->AddComponent<engine::RectTransform>();
        // The height of 400 is the measure for the cases below: content 1000 tall can travel 1000
        // - 400 = 600.
        viewRect->sizeDelta = {300, 400};
        auto* contentObj = engine::SceneObject::Create("Content", view->transform());
        content = contentObj->AddComponent<engine::RectTransform>();
        // Anchors and pivot all lie on the top edge, so a larger sizeDelta.y grows the content
        // downwards and a positive anchoredPosition.y moves it up, as scrolling does. The width
        // offset of 0 keeps it as wide as the view.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 400};
        tipTop = engine::SceneObject::Create("Tip1", view->transform());
        tipBottom = engine::SceneObject::Create("Tip2", view->transform());
        // The view is off while the scroll rect and the display are added and wired, so both go
        // live with their content and hints in place.
        view->SetActive(false);
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        display = view->AddComponent<ScrollTipDisplay>();
        display->_oTip1 = tipTop;
        display->_oTip2 = tipBottom;
        view->SetActive(true);
    }
    // The skybox is static and the camera test sets it, so it is taken away again for later tests.
    ~ScrollTipTest() override { engine::RenderSettings::skybox = nullptr; }
    engine::testing::Harness h;
    engine::RectTransform* content = nullptr;
    engine::SceneObject* tipTop = nullptr;
    engine::SceneObject* tipBottom = nullptr;
    ScrollTipDisplay* display = nullptr;
};

TEST_F(ScrollTipTest, HintsShowForContentBeyondTheMargin) {
    // As tall as the viewport, at rest: neither hint.
    EXPECT_FALSE(tipTop->activeSelf());
    EXPECT_FALSE(tipBottom->activeSelf());
    // What lies hidden above is the scrolled amount, and below it is height - 400 - scrolled. The
    // third case has 300 on both sides and shows both hints; the last has only 20 below and shows
    // none.
    struct Case {
        float height, scrolled;
        bool top, bottom;
    } cases[] = {{1000, 0, false, true},    // more below the bottom edge: the second hint
                 {1000, 600, true, false},  // scrolled to the end: more above, the first
                 {1000, 300, true, true},
                 {420, 0, false, false}};  // within the margin
    for (auto& c : cases) {
        // The same objects serve all four cases, so a hint has to go off again as well as on: the
        // first one runs off, on, on, off.
        content->sizeDelta.y = c.height;
        content->anchoredPosition.y = c.scrolled;
        display->UpdateScrollTip();
        EXPECT_EQ(tipTop->activeSelf(), c.top) << c.height << " " << c.scrolled;
        EXPECT_EQ(tipBottom->activeSelf(), c.bottom) << c.height << " " << c.scrolled;
    }
}

TEST_F(ScrollTipTest, TheCameraFlagClearsWithTheSkyOnlyWhenThereIsOne) {
    auto* camObj = engine::SceneObject::Create("Cam");
    auto* cam = camObj->AddComponent<engine::Camera>();
    // The camera object is off while the flag gets its camera, so the flag acts for the first time
    // with _cam set.
    camObj->SetActive(false);
    auto* flag = camObj->AddComponent<QXPackage::Tessik::UICamFlagSet>();
    flag->_cam = cam;
    camObj->SetActive(true);
    EXPECT_EQ(cam->clearFlags, engine::CameraClear::SolidColor);
    engine::RenderSettings::skybox = std::make_shared<engine::Material>();
    // The object goes off and on again because the flag chooses the clear mode as it is enabled;
    // this second enabling finds the new skybox.
    camObj->SetActive(false);
    camObj->SetActive(true);
    EXPECT_EQ(cam->clearFlags, engine::CameraClear::Skybox);
}

}  // namespace
