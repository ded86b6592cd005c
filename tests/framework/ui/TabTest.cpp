// Tab switchers: one index active, the others inactive, an index outside the
// targets raising the out-of-range event once and leaving all inactive, the
// moving-target kinds, sprite lookups that run once, groups with lists of other
// lengths, the image fade that swaps its sprite only when fully black, and a
// missing entry in a kind that needs every entry (logged with its template).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/TabCanvasAlpha.h"
#include "framework/ui/TabGroup.h"
#include "framework/ui/TabImage.h"
#include "framework/ui/TabImageColor.h"
#include "framework/ui/TabPosVector.h"
#include "framework/ui/TabPosition.h"
#include "framework/ui/TabRectSize.h"
#include "framework/ui/TabScale.h"
#include "framework/ui/TabSelect.h"
#include "framework/ui/TabSelectValue.h"
#include "framework/ui/TabSpriteColor.h"
#include "framework/ui/TabTextColor.h"
#include "framework/ui/TabTextMeshMat.h"
#include "framework/ui/TweenImage.h"

namespace {

using namespace QXPackage;
using engine::SceneObject;

// A name is enough here: the atlas lookup goes by it and the tests compare it.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    auto s = std::make_shared<engine::Sprite>();
    s->setName(name);
    return s;
}

// The members are public because the factories in the look test reach them through a TabTest&,
// which C++ refuses for protected members when the caller is a class derived from TabTest. h
// stands before root so that the harness is up when root is created.
class TabTest : public ::testing::Test {
public:
    engine::testing::Harness h;
    SceneObject* root = SceneObject::Create("Menu");

    SceneObject* Child(const std::string& name) { return SceneObject::Create(name, root->transform()); }
    // Reads each object's own flag, so the state of its parents has no part in the result.
    std::vector<bool> Shown(const std::vector<SceneObject*>& objs) {
        std::vector<bool> out;
        for (auto* o : objs) out.push_back(o->activeSelf());
        return out;
    }
};

TEST_F(TabTest, SelectShowsOneObjectAndOutOfRangeHidesAllRaisingOnce) {
    auto* tab = root->AddComponent<TabSelect>();
    std::vector<SceneObject*> objs;
    for (int i = 0; i < 4; ++i) {
        objs.push_back(Child("page" + std::to_string(i)));
        tab->objList.emplace_back(objs.back());
    }
    int raised = 0;
    // Bound to the test and counting through a reference to the local, so the count shows how many
    // selections raised the event, not how many targets were hidden.
    tab->OutRangeCallback += QXListener<>(this, [&raised] { ++raised; });
    tab->Select(2);
    EXPECT_EQ(Shown(objs), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(raised, 0);
    tab->Select(-1);
    EXPECT_EQ(Shown(objs), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(tab->currentTabNum, -1);
    // With four objects the last index is 3, so 4 is the first one past the end. The event is
    // raised for each such selection, and the index is kept as given instead of being clamped.
    tab->Select(4);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(tab->currentTabNum, 4);
}

TEST_F(TabTest, MissingEntriesAreSkippedOnlyWhereTheKindAllowsIt) {
    auto* select = root->AddComponent<TabSelect>();
    select->objList = {Child("a"), nullptr, Child("c")};
    // Chooses the empty slot itself, which this kind takes without an error or a missing entry.
    select->Select(1);
    EXPECT_FALSE(h.log.HasErrors());
    EXPECT_TRUE(select->MissingEntries().empty());

    auto* scales = Child("Scales");
    auto* scale = scales->AddComponent<TabScale>();
    scale->activeScale = {2, 2, 2};
    scale->deactiveScale = {1, 1, 1};
    auto* last = Child("last");
    scale->targetList = {Child("first")->transform(), nullptr, last->transform()};
    // The chosen entry lies behind the gap, so its scale of 2 shows that the pass goes on after
    // reporting entry 1.
    scale->Select(2);
    EXPECT_TRUE(h.log.Contains("QXPackage.TabScale on 'Menu/Scales': entry 1 of targetList is missing"));
    EXPECT_EQ(last->transform()->localScale(), glm::vec3(2));
    EXPECT_EQ(scale->MissingEntries(), (std::vector<std::string>{"targetList[1]"}));
}

// Runs one table over seven kinds: make builds three targets and the tab, look reduces a target to
// on or off, and the same two selections are then checked for all of them.
TEST_F(TabTest, EachKindGivesTheChosenTargetItsActiveLook) {
    // Three targets, index 1 chosen: the look of targets 0, 1 and 2.
    struct Case {
        const char* kind;
        // The test comes in as an argument so that a factory builds under its root; the targets
        // are handed back through the vector, in list order.
        std::function<Tab*(TabTest&, std::vector<SceneObject*>&)> make;
        std::function<std::string(SceneObject*)> look;
    };
    // Object names repeat from case to case; the tabs are given pointers, so the targets stay
    // distinct.
    auto objects = [](TabTest& t, std::vector<SceneObject*>& out) {
        for (int i = 0; i < 3; ++i) out.push_back(t.Child("t" + std::to_string(i)));
    };
    const engine::Color on{1, 0, 0, 1}, off{0, 0, 1, 1};
    auto colorText = [](const engine::Color& c) { return c.r == 1 ? std::string("on") : std::string("off"); };
    // The lambdas hold on, off, objects and colorText by reference; those locals live until the
    // loop below is done.
    std::vector<Case> cases = {
        {"TabCanvasAlpha",
         [&](TabTest& t, std::vector<SceneObject*>& o) -> Tab* {
             objects(t, o);
             auto* tab = t.root->AddComponent<TabCanvasAlpha>();
             tab->activeAlpha = 1;
             // Differs from 1, so an unselected target left at full alpha would read as on and be
             // caught.
             tab->deactiveAlpha = 0.25f;
             for (auto* x : o) tab->targetList.emplace_back(x->AddComponent<engine::CanvasGroup>());
             return tab;
         },
         [](SceneObject* x) { return x->GetComponent<engine::CanvasGroup>()->alpha == 1 ? "on" : "off"; }},
        {"TabImageColor",
         [&](TabTest& t, std::vector<SceneObject*>& o) -> Tab* {
             objects(t, o);
             auto* tab = t.root->AddComponent<TabImageColor>();
             tab->activeColor = on;
             tab->deactiveColor = off;
             for (auto* x : o) tab->targetList.emplace_back(x->AddComponent<engine::Image>());
             return tab;
         },
         [&](SceneObject* x) { return colorText(x->GetComponent<engine::Image>()->color); }},
        {"TabSpriteColor",
         [&](TabTest& t, std::vector<SceneObject*>& o) -> Tab* {
             objects(t, o);
             auto* tab = t.root->AddComponent<TabSpriteColor>();
             tab->activeColor = on;
             tab->deactiveColor = off;
             for (auto* x : o) tab->targetList.emplace_back(x->AddComponent<engine::SpriteRenderer>());
             return tab;
         },
         [&](SceneObject* x) { return colorText(x->GetComponent<engine::SpriteRenderer>()->color); }},
        {"TabTextColor",
         [&](TabTest& t, std::vector<SceneObject*>& o) -> Tab* {
             objects(t, o);
             auto* tab = t.root->AddComponent<TabTextColor>();
             tab->activeColor = on;
             tab->deactiveColor = off;
             for (auto* x : o) tab->targetList.emplace_back(x->AddComponent<engine::Text>());
             return tab;
         },
         [&](SceneObject* x) { return colorText(x->GetComponent<engine::Text>()->color); }},
        {"TabTextMeshMat",
         [&](TabTest& t, std::vector<SceneObject*>& o) -> Tab* {
             objects(t, o);
             auto* tab = t.root->AddComponent<TabTextMeshMat>();
             // Two materials told apart by name. Both are set because the look reads the name
             // through fontMaterial on unselected targets too.
             tab->activeMat = std::make_shared<engine::Material>();
             tab->activeMat->setName("glow");
             tab->deactiveMat = std::make_shared<engine::Material>();
             tab->deactiveMat->setName("dim");
             for (auto* x : o) tab->targetList.emplace_back(x->AddComponent<engine::Text>());
             return tab;
         },
         [](SceneObject* x) {
             return x->GetComponent<engine::Text>()->fontMaterial->name() == "glow" ? "on" : "off";
         }},
        {"TabRectSize",
         [&](TabTest& t, std::vector<SceneObject*>& o) -> Tab* {
             objects(t, o);
             auto* tab = t.root->AddComponent<TabRectSize>();
             tab->activeSize = {200, 80};
             tab->deactiveSize = {160, 60};
             for (auto* x : o) tab->targetList.emplace_back(x->AddComponent<engine::RectTransform>());
             return tab;
         },
         [](SceneObject* x) {
             return x->GetComponent<engine::RectTransform>()->sizeDelta.x == 200 ? "on" : "off";
         }},
        {"TabScale",
         [&](TabTest& t, std::vector<SceneObject*>& o) -> Tab* {
             objects(t, o);
             auto* tab = t.root->AddComponent<TabScale>();
             // The look tests x against 1.1, halfway between 1 and 1.2, which avoids comparing a
             // float for equality.
             tab->activeScale = {1.2f, 1.2f, 1};
             tab->deactiveScale = {1, 1, 1};
             for (auto* x : o) tab->targetList.emplace_back(x->transform());
             return tab;
         },
         [](SceneObject* x) { return x->transform()->localScale().x > 1.1f ? "on" : "off"; }},
    };
    for (auto& c : cases) {
        std::vector<SceneObject*> objs;
        // Each case adds one more tab to the same root with targets of its own, and Select is
        // called on the returned tab, so the earlier cases' tabs are left as they were.
        Tab* tab = c.make(*this, objs);
        tab->Select(1);
        std::vector<std::string> looks;
        for (auto* o : objs) looks.push_back(c.look(o));
        EXPECT_EQ(looks, (std::vector<std::string>{"off", "on", "off"})) << c.kind;
        // Past the three targets: the chosen one has to lose its active look with none taking it
        // over.
        tab->Select(7);
        looks.clear();
        for (auto* o : objs) looks.push_back(c.look(o));
        EXPECT_EQ(looks, (std::vector<std::string>{"off", "off", "off"})) << c.kind;
    }
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(TabTest, PositionKindsMoveTheTargetAndHideItOutOfRange) {
    auto* marker = Child("marker");
    auto* tab = root->AddComponent<TabPosition>();
    tab->target = marker->transform();
    tab->offset = {0, 10, 0};
    for (int i = 0; i < 3; ++i) {
        auto* place = Child("place" + std::to_string(i));
        place->transform()->setLocalPosition({100.0f * i, 0, 0});
        tab->targetList.emplace_back(place->transform());
    }
    // Hidden beforehand, so that the next check proves a valid index switches the target on.
    marker->SetActive(false);
    tab->Select(1);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->localPosition(), glm::vec3(100, 10, 0));
    // Hiding leaves the position alone, so the marker is still at its last place.
    tab->Select(5);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->localPosition(), glm::vec3(100, 10, 0));

    // With no list at all every index is out of range.
    auto* empty = Child("empty")->AddComponent<TabPosVector>();
    auto* dot = Child("dot");
    empty->target = dot->transform();
    int raised = 0;
    empty->OutRangeCallback += QXListener<>(this, [&raised] { ++raised; });
    // Index 0 is kept as the current one although there is no position for it.
    empty->Select(0);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(empty->currentTabNum, 0);

    auto* helperA = Child("hA");
    helperA->transform()->setLocalPosition({5, 6, 0});
    empty->targetHelper = {helperA->transform()};
    // Takes the helpers' positions over into the tab's own list; index 0, out of range a moment
    // ago, now leads to (5, 6, 0).
    empty->SetPostionFromHelper();
    empty->Select(0);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(dot->transform()->localPosition(), glm::vec3(5, 6, 0));
}

TEST_F(TabTest, OnAUIObjectThePositionKindsMoveItsRectangle) {
    // A UI object is drawn where its anchored position says, so that is what moves.
    auto rect = [&](const std::string& name, glm::vec2 at) {
        auto* o = Child(name);
        o->AddComponent<engine::RectTransform>()->anchoredPosition = at;
        return o;
    };
    auto* marker = rect("underline", {0, 0});
    auto* byPlace = root->AddComponent<TabPosition>();
    byPlace->target = marker->transform();
    byPlace->offset = {0, -30, 0};
    for (int i = 0; i < 3; ++i)
        byPlace->targetList.emplace_back(rect("tab" + std::to_string(i), {64.0f * i, 0})->transform());
    // Tab 2 lies at 64 * 2 = 128, and the offset lowers the marker by 30.
    byPlace->Select(2);
    EXPECT_EQ(marker->GetComponent<engine::RectTransform>()->anchoredPosition, glm::vec2(128, -30));

    auto* byVector = root->AddComponent<TabPosVector>();
    byVector->target = marker->transform();
    // Tab 1, at (64, 0), serves as the helper; there is no offset set here, so the marker's -30 is
    // replaced by 0 as well.
    byVector->targetHelper = {byPlace->targetList[1]};
    byVector->SetPostionFromHelper();
    byVector->Select(0);
    EXPECT_EQ(marker->GetComponent<engine::RectTransform>()->anchoredPosition, glm::vec2(64, 0));
}

TEST_F(TabTest, SpriteTabLooksItsSpritesUpOnceAndRetriesAMissingOne) {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    // Starts without btnOff, so the lookup for the unselected target fails.
    atlas->sprites = {MakeSprite("btnOn")};
    auto* tab = root->AddComponent<TabImage>();
    tab->atlas = atlas;
    tab->activeSprName = "btnOn";
    tab->deactiveSprName = "btnOff";
    auto* a = Child("a")->AddComponent<engine::Image>();
    auto* b = Child("b")->AddComponent<engine::Image>();
    tab->targetList = {a, b};
    tab->Select(0);
    ASSERT_TRUE(a->sprite);
    EXPECT_EQ(a->sprite->name(), "btnOn");
    EXPECT_EQ(b->sprite, nullptr);  // "btnOff" is not in the atlas yet

    atlas->sprites = {MakeSprite("btnOn"), MakeSprite("btnOff")};
    tab->Select(1);
    EXPECT_EQ(a->sprite->name(), "btnOff");  // looked up again, since it was missing
    EXPECT_EQ(b->sprite->name(), "btnOn");

    // Both found: later selections reuse them without asking the atlas.
    auto on = b->sprite, off = a->sprite;
    // With an empty atlas a new lookup would find nothing, so getting the very same sprites back
    // shows they are held by the tab. on and off keep them alive for the comparison.
    atlas->sprites.clear();
    tab->Select(0);
    EXPECT_EQ(a->sprite, on);
    EXPECT_EQ(b->sprite, off);
}

TEST_F(TabTest, GroupGivesEveryMemberTheSameIndex) {
    auto* longTab = Child("long")->AddComponent<TabSelect>();
    auto* shortTab = Child("short")->AddComponent<TabSelect>();
    std::vector<SceneObject*> longObjs, shortObjs;
    for (int i = 0; i < 3; ++i) longObjs.push_back(Child("l" + std::to_string(i)));
    shortObjs.push_back(Child("s0"));
    for (auto* o : longObjs) longTab->objList.emplace_back(o);
    for (auto* o : shortObjs) shortTab->objList.emplace_back(o);
    int shortOut = 0;
    shortTab->OutRangeCallback += QXListener<>(this, [&shortOut] { ++shortOut; });
    auto* group = root->AddComponent<TabGroup>();
    group->tabList = {longTab, shortTab};
    // The index goes to the members unchanged and each judges it by its own length: 2 is the last
    // of the three long entries but past the single short one, which then hides its object, raises
    // its own event and records 2.
    group->Select(2);
    EXPECT_EQ(Shown(longObjs), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(shortObjs), (std::vector<bool>{false}));
    EXPECT_EQ(shortOut, 1);
    EXPECT_EQ(shortTab->currentTabNum, 2);
}

TEST_F(TabTest, SelectValueWorksAsAScreensField) {
    // A plain value with no SceneObject behind it; selecting and the out of range case work on
    // objList alone.
    TabSelectValue state;
    std::vector<SceneObject*> objs = {Child("won"), Child("lost")};
    for (auto* o : objs) state.objList.emplace_back(o);
    state.Select(1);
    EXPECT_EQ(Shown(objs), (std::vector<bool>{false, true}));
    state.Select(-1);
    EXPECT_EQ(Shown(objs), (std::vector<bool>{false, false}));
}

TEST_F(TabTest, TweenImageSwapsTheSpriteOnlyWhenTheCoverIsBlack) {
    auto* img = Child("picture")->AddComponent<engine::Image>();
    auto* cover = Child("cover")->AddComponent<engine::Image>();
    auto* tween = root->AddComponent<TweenImage>();
    tween->_target = img;
    tween->_iCover = cover;
    tween->_source = {MakeSprite("first"), MakeSprite("second")};
    // Sets the sprite at once and leaves the cover clear, giving the fade a known start.
    tween->SelectImmediatly(0);
    EXPECT_EQ(img->sprite->name(), "first");
    EXPECT_EQ(cover->color.a, 0);

    tween->SelectTween(1);
    // Still darkening at 0.05 seconds: the cover has begun to show and the old picture is beneath
    // it.
    h.StepSeconds(0.05f);
    EXPECT_EQ(img->sprite->name(), "first");
    EXPECT_GT(cover->color.a, 0);
    // 0.12 seconds in all, past the black moment, so the sprite has changed; the next 0.2 bring
    // the cover back to clear.
    h.StepSeconds(0.07f);
    EXPECT_EQ(img->sprite->name(), "second");
    h.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(cover->color.a, 0);

    // There is no sprite 5, so the target ends up with none and the cover stays black instead of
    // fading back.
    tween->SelectTween(5);
    h.StepSeconds(0.2f);
    EXPECT_EQ(img->sprite, nullptr);
    EXPECT_FLOAT_EQ(cover->color.a, 1);
}

}  // namespace
