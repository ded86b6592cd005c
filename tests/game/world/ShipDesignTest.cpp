// The design step of a new unit on the map: the merge key of each kind of
// design (an opponent's table design, the player's plain and customised
// designs, a given design number), the parts merged into the model, a model
// reused from the pool, a player without a design of the type, the outline set
// up on the merged mesh (once per design, on the worker), and the selection
// turning the outline on and off.
#include <gtest/gtest.h>

#include "game/units/GridMover.h"
#include "game/world/MakeWorldHexa.h"
#include "tests/game/ShipModelFixture.h"

using namespace gametest;

namespace {

class UnitDesignStep : public ShipModelFixture {
protected:
    void SetUp() override {
        ShipModelFixture::SetUp();
        NewGame(1);
        PartRow("part_a");
        Ship(ShipType::Cruiser, 1, 100, 10, 10);
        Ship(ShipType::Cruiser, 3, 100, 10, 10);
        plain = Design(1, {});
        custom = Design(3, {Part("part_a", 0, true)});
    }
    std::shared_ptr<UnitData> Design(int no, std::vector<std::shared_ptr<CustomPartInfo>> parts) {
        auto d = std::make_shared<UnitData>(ShipType::Cruiser, no, 1);
        d->_partList = std::make_shared<ShipCustomInfo>();
        d->_partList->_shipId = d->_shipID;
        d->_partList->_parts = std::move(parts);
        user->_spaceUnitAll[d->_shipID] = d;
        return d;
    }
    size_t MergedVertices(const ShipObject& s) {
        return s.modelRenderer->mesh ? s.modelRenderer->mesh->vertices.size() : 0;
    }
    std::shared_ptr<UnitData> plain, custom;
};

TEST_F(UnitDesignStep, EachKindOfDesignIsMergedUnderItsOwnKey) {
    Side(1)->_equipUnit[ShipType::Cruiser] = 2;
    struct Case {
        const char* what;
        int team;
        std::shared_ptr<UnitData> equipped;
        int no;  // 0: the team's design for this game
        std::string key;
        size_t vertices;  // hull 4, each placed part 3
    };
    const Case cases[] = {
        {"opponent", 1, nullptr, 0, "ship_Cruiser_2", 4},
        {"opponent, given number", 1, nullptr, 3, "ship_Cruiser_3", 4},
        {"player, plain", 0, plain, 0, "ship_Cruiser_1", 4},
        {"player, parts", 0, custom, 0, "0_ship_Cruiser_3", 10},
        {"player, given number", 0, plain, 3, "0_ship_Cruiser_3", 10},
    };
    for (const Case& c : cases) {
        CombineMesh::CleanCache();
        user->_equipmentStroy[ShipType::Cruiser] = c.equipped;
        ShipObject s = MakeShip();
        if (c.no)
            world->UpdateShipDesign(s.root, ShipType::Cruiser, c.no, c.team);
        else
            world->UpdateShipDesign(s.root, ShipType::Cruiser, c.team);
        ASSERT_EQ(CombineMesh::_cachedMesh.size(), 1u) << c.what;
        EXPECT_EQ(CombineMesh::_cachedMesh.begin()->first, c.key) << c.what;
        EXPECT_EQ(MergedVertices(s), c.vertices) << c.what;
    }
}

TEST_F(UnitDesignStep, APooledModelShowsOnlyTheDesignItIsGivenNow) {
    user->_equipmentStroy[ShipType::Cruiser] = custom;
    ShipObject s = MakeShip();
    world->UpdateShipDesign(s.root, ShipType::Cruiser, 0);
    ASSERT_EQ(MergedVertices(s), 10u);
    // Back from the pool for an opponent: no parts, no earlier merge taken in.
    world->UpdateShipDesign(s.root, ShipType::Cruiser, 1);
    EXPECT_EQ(MergedVertices(s), 4u);
    EXPECT_EQ(s.outfit->_customPartsAnchor->childCount(), 0);
}

TEST_F(UnitDesignStep, APlayerWithoutADesignOfTheTypeGetsThePlainModelAndALogLine) {
    user->_equipmentStroy.clear();
    ShipObject s = MakeShip();
    world->UpdateShipDesign(s.root, ShipType::Cruiser, 0);
    EXPECT_TRUE(h.log.Contains("the player has no design of Cruiser"));
    EXPECT_EQ(MergedVertices(s), 4u);
    EXPECT_TRUE(CombineMesh::_cachedMesh.empty());  // merged without a key
}

TEST_F(UnitDesignStep, TheOutlineIsSetUpOnTheMergedMeshAndFollowsTheSelection) {
    user->_equipmentStroy[ShipType::Cruiser] = plain;
    ShipObject s = MakeShip();
    auto* mover = s.root->AddComponent<GridMover>();
    world->UpdateShipDesign(s.root, ShipType::Cruiser, 0);
    ASSERT_TRUE(s.modelRenderer->mesh);
    EXPECT_EQ(s.modelRenderer->mesh->uv3.size(), 4u);
    EXPECT_EQ(mover->outLine(), s.outline);
    mover->ShowSelect(true);
    ASSERT_EQ(s.modelRenderer->materials.size(), 3u);
    EXPECT_EQ(s.modelRenderer->materials[2]->shader, "OutlineFill");
    mover->ShowSelect(false);
    EXPECT_EQ(s.modelRenderer->materials.size(), 1u);
}

TEST_F(UnitDesignStep, AUnitWithoutAnOutlineGetsOneOfWidthTwoWhenSelected) {
    auto* obj = engine::SceneObject::Create("bare");
    auto* mover = obj->AddComponent<GridMover>();
    mover->ShowSelect(true);
    ASSERT_NE(obj->GetComponent<Outline>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Outline>()->outlineWidth, 2);
    EXPECT_TRUE(obj->GetComponent<Outline>()->enabled());
    mover->ShowSelect(false);
    EXPECT_FALSE(obj->GetComponent<Outline>()->enabled());
}

TEST_F(UnitDesignStep, TwoUnitsOfOneDesignShareOneMergedMeshSmoothedOnceOnTheWorker) {
    user->_equipmentStroy[ShipType::Cruiser] = custom;
    ShipObject a = MakeShip(true, "a"), b = MakeShip(true, "b");
    world->UpdateShipDesign(a.root, ShipType::Cruiser, 0);
    world->UpdateShipDesign(b.root, ShipType::Cruiser, 0);
    ASSERT_EQ(a.modelRenderer->mesh, b.modelRenderer->mesh);
    ASSERT_TRUE(Outline::WaitForWorkers(10));
    EXPECT_TRUE(a.modelRenderer->mesh->uv3.empty());  // written on the main thread only
    h.Step();
    EXPECT_EQ(a.modelRenderer->mesh->uv3.size(), 10u);
    EXPECT_TRUE(Outline::IsRegistered(a.modelRenderer->mesh->uid()));
}

}  // namespace
