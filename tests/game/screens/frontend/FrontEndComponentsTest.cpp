// The small components of the front-end screens: the horizontal list that
// switches off what lies outside its viewport, the rotation that mirrors a
// drag-spun model, the label that follows its language's small capitals, the
// cover colour's blends, the asset release of a screen, and the UI elements
// kept over the chapter markers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/LocalOptionProvider.h"
#include "framework/Localization.h"
#include "game/screens/frontend/CampaingStageMarker.h"
#include "game/screens/frontend/CoverAssignBlurTex.h"
#include "game/screens/frontend/LocalTextType.h"
#include "game/screens/frontend/RotFollowDragSpin.h"
#include "game/screens/frontend/ScrollOptimization.h"
#include "game/screens/frontend/UICampaignUITrailToMarker.h"
#include "game/screens/frontend/UIOptAddressable.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using engine::SceneObject;

class FrontEndComponents : public ::testing::Test {
protected:
    void TearDown() override { Localization::ResetState(); }
    engine::testing::Harness h;
};

TEST_F(FrontEndComponents, TheListKeepsOnlyTheChildrenInsideItsViewportAndMargin) {
    auto* view = SceneObject::Create("view");
    auto* viewport = view->AddComponent<engine::RectTransform>();
    viewport->sizeDelta = {300, 100};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = SceneObject::Create("content", view->transform())->AddComponent<engine::RectTransform>();
    scroll->content = content;
    auto* list = view->AddComponent<ScrollOptimization>();
    list->_scrollRect = scroll;
    list->_margin = 50;
    // Children 100 wide at x = 0, 100, ..., 900.
    for (int i = 0; i < 10; ++i) {
        auto* c = SceneObject::Create("c" + std::to_string(i), content->transform())
                      ->AddComponent<engine::RectTransform>();
        c->anchoredPosition = {100.0f * float(i), 0};
        c->sizeDelta = {100, 100};
        list->_child.push_back(c);
    }
    struct Case {
        float contentX;
        std::string shown;  // one mark per child
    } cases[] = {
        {0, "1111000000"},     // band -50 .. 350
        {-250, "0111111000"},  // band 200 .. 600: a child ending at the band's start stays
        {-700, "0000001111"},  // band 650 .. 1050
        {-2000, "0000000000"},
    };
    for (const Case& c : cases) {
        content->anchoredPosition.x = c.contentX;
        list->UpdateChild();
        std::string shown;
        for (auto& child : list->_child) shown += child->sceneObject()->activeSelf() ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << "content at " << c.contentX;
    }
}

TEST_F(FrontEndComponents, TheRotationFollowsTheSpinAndMirrorsWithMinusOne) {
    auto* spinObj = SceneObject::Create("spin");
    auto* spin = spinObj->AddComponent<DragSpin>();
    spin->_spinXAnchor = SceneObject::Create("sx", spinObj->transform())->transform();
    spin->_spinYAnchor = SceneObject::Create("sy", spinObj->transform())->transform();
    spin->_spinXAnchor->setLocalEulerAngles({20, 0, 0});
    spin->_spinYAnchor->setLocalEulerAngles({0, 30, 0});
    auto* follow = SceneObject::Create("follow")->AddComponent<RotFollowDragSpin>();
    follow->_dragSpin = spin;
    follow->_spinXAnchor = SceneObject::Create("fx")->transform();
    follow->_spinYAnchor = SceneObject::Create("fy")->transform();
    follow->_yDir = -1;
    follow->OnUpdate(0, 0, 0, 0);
    glm::vec3 x = follow->_spinXAnchor->localEulerAngles();
    glm::vec3 y = follow->_spinYAnchor->localEulerAngles();
    EXPECT_NEAR(x.x, 20, 0.01);
    EXPECT_NEAR(std::fmod(y.y + 360.0f, 360.0f), 330, 0.01) << "mirrored: -30 degrees";
}

TEST_F(FrontEndComponents, ALabelTakesItsLanguagesSmallCaps) {
    auto provider = std::make_shared<LocalOptionProvider>();
    LocalOption sc, plain;
    sc.localCode = "german";
    sc.fontStyle = LocalOption::FontStyles::SC;
    plain.localCode = "korean";
    provider->localData = {sc, plain};
    Localization::primeLocalOption = provider;

    auto* o = SceneObject::Create("label");
    o->SetActive(false);
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<LocalTextType>();
    Localization::Set("german", {});
    o->SetActive(true);
    EXPECT_TRUE(text->smallCaps) << "when enabled";
    Localization::Set("english", {});  // no option: the label keeps what it had
    o->BroadcastMessage("OnLocalize");
    EXPECT_TRUE(text->smallCaps);
    Localization::Set("korean", {});
    o->BroadcastMessage("OnLocalize");
    EXPECT_FALSE(text->smallCaps) << "a language change reaches it";

    auto* bare = SceneObject::Create("bare")->AddComponent<LocalTextType>();
    bare->OnLocalize();  // no label: nothing happens
}

TEST_F(FrontEndComponents, TheCoverColourBlendsByItsClampedAlpha) {
    auto* cover = SceneObject::Create("cover")->AddComponent<CoverAssignBlurTex>();
    cover->_mat = std::make_shared<engine::Material>();
    cover->_initColor = {0, 0, 0, 0};
    cover->_coverColor = {1, 0.5f, 0, 1};
    cover->_hideColor = {0, 0, 1, 0};
    auto color = [&] { return cover->_mat->GetColor("_Color"); };
    struct Case {
        float alpha;
        bool toHide;
        engine::Color expect;
    } cases[] = {
        {0.5f, false, {0.5f, 0.25f, 0, 0.5f}},
        {2.0f, false, {1, 0.5f, 0, 1}},
        {-1.0f, false, {0, 0, 0, 0}},
        {0.5f, true, {0.5f, 0.25f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        cover->_alpha = c.alpha;
        c.toHide ? cover->UpdateCoverAlphaToHide() : cover->UpdateCoverAlpha();
        EXPECT_FLOAT_EQ(color().r, c.expect.r) << c.alpha;
        EXPECT_FLOAT_EQ(color().g, c.expect.g) << c.alpha;
        EXPECT_FLOAT_EQ(color().b, c.expect.b) << c.alpha;
        EXPECT_FLOAT_EQ(color().a, c.expect.a) << c.alpha;
    }
    cover->CompleteCoverColorToHide();
    EXPECT_FLOAT_EQ(color().b, 1);
    cover->CompleteCoverColor();
    EXPECT_FLOAT_EQ(color().r, 1);
}

TEST_F(FrontEndComponents, AScreenReleasesUnusedAssetsWhenShownAndItsTemplateWhenHidden) {
    auto* o = SceneObject::Create("screen");
    o->SetActive(false);
    auto* opt = o->AddComponent<UIOptAddressable>();
    o->SetActive(true);
    EXPECT_TRUE(h.log.Contains("Unused assets unloaded"));
    o->SetActive(false);
    EXPECT_FALSE(h.log.Contains("----unload")) << "no template to release";
    opt->_menuRef = std::make_shared<engine::AssetReference>();
    opt->_menuRef->guid = "menu-guid";
    o->SetActive(true);
    o->SetActive(false);
    EXPECT_TRUE(h.log.Contains("----unload"));
}

TEST_F(FrontEndComponents, TheChapterElementsFadeWithDistanceAndFollowTheSelection) {
    struct Case {
        int index, select;
        float opacity;
    } cases[] = {{3, 3, 1}, {2, 3, 0.5f}, {5, 3, 0}, {9, 3, 0}, {0, 1, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UICampaignUITrailToMarker::Opacity(c.index, c.select), c.opacity)
            << c.index << " of " << c.select;

    auto* rigObj = SceneObject::Create("rig");
    auto* rig = rigObj->AddComponent<CampaingStageMarker>();
    auto* trail = SceneObject::Create("trail")->AddComponent<UICampaignUITrailToMarker>();
    for (int i = 0; i < 3; ++i) {
        auto* marker = SceneObject::Create("m" + std::to_string(i), rigObj->transform());
        CampaingStageMarker::Pos pos;
        pos._anchor = marker->transform();
        rig->_posList.push_back(pos);
        auto* ui = SceneObject::Create("ui" + std::to_string(i));
        trail->_ui.push_back(ui->AddComponent<engine::RectTransform>());
        trail->_canvasGroup.push_back(ui->AddComponent<engine::CanvasGroup>());
        trail->_focus.push_back(SceneObject::Create("focus", ui->transform()));
    }
    trail->MoveToPoint(1);
    EXPECT_EQ(rig->_selectedIndex, 1) << "the rig flies to the marker";
    trail->Follow();
    EXPECT_FLOAT_EQ(trail->_canvasGroup[0]->alpha, 0.5f);
    EXPECT_FLOAT_EQ(trail->_canvasGroup[1]->alpha, 1);
    EXPECT_FALSE(trail->_focus[0]->activeSelf());
    EXPECT_TRUE(trail->_focus[1]->activeSelf());
    EXPECT_FLOAT_EQ(trail->_ui[2]->transform()->localScale().x, 0.75f);
}

}  // namespace
