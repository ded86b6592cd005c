// The territory effect: the hex rings it walks, the order and pauses of its
// two passes, a restarted effect, and a team colour without effects.
#include "game/units/TerritoryExtendEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/units/HexGrid.h"

namespace gametest {
namespace {

TEST(HexGridTest, RingsStartAtEachDirectionAndWalkCounterClockwise) {
    using Hexes = std::vector<HexGrid::Hex>;
    EXPECT_TRUE(HexGrid::GetHexesAtDistance(0).empty());
    EXPECT_TRUE(HexGrid::GetHexesAtDistance(-2).empty());
    EXPECT_EQ(HexGrid::GetHexesAtDistance(1), (Hexes{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}));
    Hexes two = HexGrid::GetHexesAtDistance(2);
    ASSERT_EQ(two.size(), 12u);
    EXPECT_EQ(two[0], (HexGrid::Hex{2, 0}));
    EXPECT_EQ(two[1], (HexGrid::Hex{1, 1}));
    EXPECT_EQ(two[2], (HexGrid::Hex{0, 2}));
    for (auto [q, r] : two) EXPECT_EQ(std::max({std::abs(q), std::abs(r), std::abs(q + r)}), 2);
}

class TerritoryEffectTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        tuning->_gridRadius = 1.0f;
        walk = engine::SceneObject::Create("walk");
        fresh = engine::SceneObject::Create("new");
        walk->SetActive(false);
        fresh->SetActive(false);
        effect = engine::SceneObject::Create("territory")->AddComponent<TerritoryExtendEffect>();
        effect->_aEffect = engine::SceneObject::Create("effects")->transform();
        TerritoryExtendEffect::EffArray colour;
        colour._oEff = {walk, fresh};
        effect->_effs.assign(16, colour);
    }
    int Spawned(const std::string& name = "") const {
        int n = 0;
        for (auto* c : effect->_aEffect->children())
            if (name.empty() || c->sceneObject()->name() == name) ++n;
        return n;
    }
    engine::SceneObject* walk = nullptr;
    engine::SceneObject* fresh = nullptr;
    TerritoryExtendEffect* effect = nullptr;
};

TEST_F(TerritoryEffectTest, TheFirstPassPausesAfterEveryNPlusOneCellsTheSecondLaysAllAtOnce) {
    // Rings 1 and 2, new territory from ring 2: with the factor 1.5 ring 1
    // pauses after every 3 cells, ring 2 after every 4.
    effect->Init({10, 0, 20}, 1, 2, 2, 0, 0);
    std::vector<int> perFrame{Spawned()};
    for (int i = 0; i < 6; ++i) {
        h.Step();
        perFrame.push_back(Spawned());
    }
    EXPECT_EQ(perFrame, (std::vector<int>{3, 6, 10, 14, 18, 36, 36}));
    EXPECT_EQ(Spawned("walk"), 18 + 6);  // both passes of ring 1, the first of ring 2
    EXPECT_EQ(Spawned("new"), 12);

    // The first pass's ring 1 covers the six neighbours of the centre.
    std::vector<std::pair<float, float>> ring1;
    for (int i = 0; i < 6; ++i) {
        auto p = effect->_aEffect->children()[size_t(i)]->position();
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        ring1.push_back({std::round((p.x - 10) * 100) / 100, std::round((p.z - 20) * 100) / 100});
    }
    std::sort(ring1.begin(), ring1.end());
    EXPECT_EQ(ring1,
              (std::vector<std::pair<float, float>>{
                  {-1.73f, 0}, {-0.87f, -1.5f}, {-0.87f, 1.5f}, {0.87f, -1.5f}, {0.87f, 1.5f}, {1.73f, 0}}));
}

TEST_F(TerritoryEffectTest, TheTeamColourChoosesTheEffectsAndAnUnknownOneFallsBackToTheFirst) {
    TerritoryExtendEffect::EffArray other;
    other._oEff = {fresh, fresh};
    effect->_effs[8] = other;  // team 1 wears colour 8
    effect->Init({0, 0, 0}, 1, 1, 1, 1, 0);
    h.Step(3);
    EXPECT_EQ(Spawned("new"), 12);

    effect->_effs.resize(4);  // colour 8 no longer authored
    effect->Init({0, 0, 0}, 1, 2, 1, 1, 0);
    h.Step(3);
    EXPECT_TRUE(h.log.Contains("no effects for team colour 8"));
    EXPECT_EQ(Spawned("walk"), 12);
}

TEST_F(TerritoryEffectTest, ASecondDelayedStartRestartsTheEffectAndClearsTheFirst) {
    effect->Init({0, 0, 0}, 1, 2, 2, 0, 0.75f);
    h.StepSeconds(0.25f);
    effect->Init({0, 0, 0}, 1, 2, 2, 0, 0.75f);
    EXPECT_EQ(Spawned(), 0);
    h.StepSeconds(0.6f);  // the first delay is over: one effect running
    h.Step(6);
    EXPECT_EQ(Spawned(), 36);
    int fewest = Spawned();
    for (int i = 0; i < 20; ++i) {  // the second starts: the first's cells go
        h.Step();
        fewest = std::min(fewest, Spawned());
    }
    EXPECT_LT(fewest, 36);
    EXPECT_EQ(Spawned(), 36);
}

}  // namespace
}  // namespace gametest
