// The stacked toasts with a pool of four: a fifth toast while four show is
// dropped, three quick toasts stand at steps 2, 1 and 0 (200 units apart), a new
// toast closes the gap an expired one left, and toasts leave after about 2.45 s
// of real time even while the game is paused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/frontend/ToasterList.h"

namespace {

using namespace QXPackage::Vorlane;

class Toasts : public gametest::GameFixture {
protected:
    Toasts() { withController = false; }

    void SetUp() override {
        GameFixture::SetUp();
        auto* root = engine::SceneObject::Create("ToasterList");
        root->SetActive(false);
        list = root->AddComponent<ToasterList>();
        for (int i = 0; i < 4; ++i) {
            auto* o = engine::SceneObject::Create("Toast" + std::to_string(i), root->transform());
            o->AddComponent<engine::RectTransform>();
            auto* msg = o->AddComponent<ToasterListMessage>();
            auto* anchor = engine::SceneObject::Create("Anchor", o->transform());
            msg->_anchor = anchor->AddComponent<engine::RectTransform>();
            msg->_tValue = anchor->AddComponent<engine::Text>();
            list->_pools.emplace_back(msg);
        }
        root->SetActive(true);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        GameFixture::TearDown();
    }

    int Shown() const {
        int n = 0;
        for (auto& p : list->_pools) n += p->sceneObject()->activeSelf() ? 1 : 0;
        return n;
    }
    float Y(int i) const {
        return list->_pools[size_t(i)]
            ->sceneObject()
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition.y;
    }

    ToasterList* list = nullptr;
};

TEST_F(Toasts, ThePoolStartsHiddenAndAFifthToastIsDropped) {
    EXPECT_EQ(Shown(), 0);
    for (int i = 0; i < 4; ++i) list->AddMessage(nullptr, "t" + std::to_string(i));
    EXPECT_EQ(Shown(), 4);
    list->AddMessage(nullptr, "fifth");
    EXPECT_EQ(Shown(), 4);
    for (auto& p : list->_pools) EXPECT_NE(p->_tValue->text, "fifth");
}

TEST_F(Toasts, QuickToastsStackUpAndANewOneClosesAGap) {
    for (int i = 0; i < 3; ++i) list->AddMessage(nullptr, "t" + std::to_string(i));
    h.StepSeconds(0.2f);
    EXPECT_EQ(list->_pools[0]->_hightIndex, 2);
    EXPECT_EQ(list->_pools[1]->_hightIndex, 1);
    EXPECT_EQ(list->_pools[2]->_hightIndex, 0);
    EXPECT_FLOAT_EQ(Y(0), 400);
    EXPECT_FLOAT_EQ(Y(1), 200);
    EXPECT_FLOAT_EQ(Y(2), 0);
    // The middle one leaves early; the next toast pushes only the bottom one up.
    list->_pools[1]->sceneObject()->SetActive(false);
    list->AddMessage(nullptr, "new");
    EXPECT_EQ(list->_pools[1]->_tValue->text, "new") << "the first free entry";
    EXPECT_EQ(list->_pools[0]->_hightIndex, 2) << "a free place below keeps its step";
    EXPECT_EQ(list->_pools[2]->_hightIndex, 1);
    EXPECT_EQ(list->_pools[1]->_hightIndex, 0);
}

TEST_F(Toasts, AToastLeavesAfterItsRealTimeEvenWhenPaused) {
    engine::Time::setTimeScale(0);
    list->AddMessage(nullptr, "paused");
    h.StepSeconds(2.3f);
    EXPECT_EQ(Shown(), 1);
    h.StepSeconds(0.3f);
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
