// A canvas of one unit per pixel on a 400x300 screen, with helpers that add
// rectangles (anchored at the canvas's bottom left) and images.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testing_ui {

class UiFixture : public ::testing::Test {
protected:
    static constexpr int W = 400, H = 300;
    UiFixture() {
        engine::Application::SetScreen(W, H, 96);
        auto* root = engine::SceneObject::Create("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {0, 0};
        root->AddComponent<engine::RectTransform>();
    }

    // A rectangle with its bottom-left corner at (x, y) in its parent.
    engine::RectTransform* Rect(const std::string& name, float x, float y, float w, float h,
                                engine::Transform* parent = nullptr) {
        auto* o = engine::SceneObject::Create(name, parent ? parent : canvas->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return rt;
    }
    engine::Image* Box(const std::string& name, float x, float y, float w, float h,
                       engine::Color c = engine::Color::White(), engine::Transform* parent = nullptr) {
        auto* img = Rect(name, x, y, w, h, parent)->sceneObject()->AddComponent<engine::Image>();
        img->color = c;
        return img;
    }

    engine::testing::Harness h;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_ui
