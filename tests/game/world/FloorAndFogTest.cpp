// The floor mesh and its tiles: the atlas square of each tile code, the mesh
// layout, the tile rule for cells the player cannot enter, the fog reveal,
// black-hole zones and claiming territory; off-map records never reach the mesh.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "game/data/PlanetData.h"

namespace gametest {
namespace {

class FloorAndFog : public WorldFixture {};

TEST_F(FloorAndFog, TileCodesSampleTheirAtlasSquare) {
    // The atlas has 8 by 8 squares, each 0.125 wide: u is the code modulo 8 and v the code divided
    // by 8, both times 0.125. Code 20 is column 4 of row 2, so (0.5, 0.25).
    struct Case {
        int code;
        float u, v;
    } cases[] = {{0, 0, 0},         {1, 0.125f, 0},  {2, 0.25f, 0},      {3, 0.375f, 0},      {8, 0, 0.125f},
                 {20, 0.5f, 0.25f}, {24, 0, 0.375f}, {39, 0.875f, 0.5f}, {63, 0.875f, 0.875f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(mesh->_typeToUv[size_t(c.code)].x, c.u) << c.code;
        EXPECT_FLOAT_EQ(mesh->_typeToUv[size_t(c.code)].y, c.v) << c.code;
    }
    mesh->UpdateGridType(4, 20);
    const auto& uv = mesh->_sharedMesh->uv;
    // The square of code 20 has its centre at (0.5625, 0.3125). The hexagon is drawn at 95 percent
    // of the square's size around it, so its top is at 0.3125 + 0.0625 * 0.95 = 0.371875 and no
    // corner touches a neighbouring tile.
    glm::vec2 expected[6] = {{0.503125f, 0.2828125f}, {0.503125f, 0.3421875f}, {0.5625f, 0.371875f},
                             {0.621875f, 0.3421875f}, {0.621875f, 0.2828125f}, {0.5625f, 0.253125f}};
    for (int v = 0; v < 6; ++v) {
        EXPECT_NEAR(uv[size_t(4 * 6 + v)].x, expected[v].x, 1e-6) << v;
        EXPECT_NEAR(uv[size_t(4 * 6 + v)].y, expected[v].y, 1e-6) << v;
    }
}

TEST_F(FloorAndFog, MeshHasSixVerticesAndFourTrianglesPerCell) {
    const auto& m = *mesh->_sharedMesh;
    ASSERT_EQ(m.vertices.size(), 13u * 13u * 6u);
    // Four triangles of three corners make 12 indices per cell. The floor is 13 cells wide because
    // it runs from -6 to 6.
    ASSERT_EQ(m.triangles.size(), 13u * 13u * 12u);
    for (int k : {0, 1, 13, 168}) EXPECT_EQ(TileOf(k), 3) << "the fill at set-up";
    // Cell 14 is column 1 of row 1 (odd: shifted by half a cell), 1.5 down.
    glm::vec3 c{2 * 0.86602557f + 0.86602557f, 0, -1.5f};
    // The corners run clockwise from the lower left, and tile coordinates and triangles rely on
    // the same order.
    glm::vec3 expected[6] = {
        {c.x - 0.8660254f, 0, c.z - 0.5f}, {c.x - 0.8660254f, 0, c.z + 0.5f}, {c.x, 0, c.z + 1},
        {c.x + 0.8660254f, 0, c.z + 0.5f}, {c.x + 0.8660254f, 0, c.z - 0.5f}, {c.x, 0, c.z - 1}};
    for (int v = 0; v < 6; ++v) {
        EXPECT_NEAR(m.vertices[size_t(14 * 6 + v)].x, expected[v].x, 1e-5);
        EXPECT_NEAR(m.vertices[size_t(14 * 6 + v)].z, expected[v].z, 1e-5);
    }
    std::vector<int32_t> tri(m.triangles.begin() + 14 * 12, m.triangles.begin() + 15 * 12);
    std::vector<int32_t> want;
    // Cell 14 owns the vertices from 14 * 6 = 84 on; cells share no vertices, which lets each one
    // show its own tile.
    for (int t : {1, 5, 0, 1, 4, 5, 1, 2, 4, 2, 3, 4}) want.push_back(84 + t);
    EXPECT_EQ(tri, want);
    EXPECT_EQ(mesh->GetIndexFromPoint(Point(-6, 6)), 0);
    EXPECT_EQ(mesh->GetIndexFromPoint(Point(-3, 6)), 3);
    // The column is x + 6 and the row is 6 - y, so rows count down from the top edge: (0, 0) is
    // column 6 of row 6, index 84.
    EXPECT_EQ(mesh->GetIndexFromPoint(Point(0, 0)), 6 + 13 * 6);
}

TEST_F(FloorAndFog, WritesOutsideTheMeshAreRefused) {
    // The last valid index is 168, so 169 is the first one past the end.
    mesh->UpdateGridType(13 * 13, 2);
    mesh->UpdateGridType(-1, 2);
    mesh->InitSharedMesh();
    mesh->UpdateUV(100000, 2);
    mesh->ApplySharedMesh();
    EXPECT_TRUE(h.log.Contains("lies outside the floor mesh"));
    // A refused write must not lengthen the list either, since each vertex needs exactly one
    // coordinate.
    EXPECT_EQ(mesh->_sharedMesh->uv.size(), 13u * 13u * 6u);
}

TEST_F(FloorAndFog, CellsThePlayerCannotEnterShowBlockedTiles) {
    NewGame(1);
    SquareMap(3);
    auto rock = user->GetGridInfo(Point(1, 1));
    rock->_type = GridType::Asteroid;
    struct Case {
        // Hidden cells (1) stay hidden and plain tiles become 63. A team tile, 8 plus the colour,
        // moves up by 16: 20 becomes 36. Code 30 already lies in the blocked range and is not
        // moved a second time.
        int code, stored;
    } cases[] = {{1, 1}, {2, 63}, {8, 24}, {20, 36}, {30, 30}, {5, 63}};
    for (const auto& c : cases) {
        world->SetGridMeshType(Point(1, 1), c.code);
        EXPECT_EQ(rock->_explorationType, c.stored) << c.code;
        EXPECT_EQ(TileAt(Point(1, 1)), c.stored) << c.code;
    }
    // Once side 0 knows Rock_a2 the asteroid can be entered and keeps its normal team tile. The
    // black hole below stays blocked all the same.
    Learn(0, TechType::Rock_a2);
    world->SetGridMeshType(Point(1, 1), 8);
    EXPECT_EQ(rock->_explorationType, 8);
    user->GetGridInfo(Point(0, 1))->_type = GridType::BlackHole;
    world->SetGridMeshType(Point(0, 1), 2);
    EXPECT_EQ(TileAt(Point(0, 1)), 63);
}

TEST_F(FloorAndFog, AnOffMapLookUpNeverPaintsTheRealCellWithMeshIndexThree) {
    NewGame(1);
    SquareMap(6);
    Point real(-3, 6);  // mesh index 3 on this floor
    ASSERT_EQ(user->GetGridInfo(real)->_index, 3);
    ASSERT_TRUE(world->IsOnMap(real));
    world->SetGridMeshType(real, 2);
    // A look-up returns a record even for a point without a cell, so having a record does not
    // prove that the point is on the map; its index or IsOnMap does.
    auto outside = user->GetGridInfo(Point(20, 20));
    EXPECT_EQ(outside->_index, GridData::kOffMapIndex);
    EXPECT_FALSE(world->IsOnMap(Point(20, 20)));
    world->SetGridMeshType(Point(20, 20), 8);
    EXPECT_EQ(TileAt(real), 2) << "the look-up's tile went nowhere";
    // The flood and the reveal treat the real cell as a map cell.
    std::vector<Point> targets;
    auto reach = world->NeighborsArea(0, Point(-3, 5), 1, 0, targets);
    EXPECT_NE(std::find(reach.begin(), reach.end(), real), reach.end());
}

TEST_F(FloorAndFog, RevealShowsHiddenCellsAroundTheUnitOnly) {
    NewGame(1);
    SquareMap(4);
    // The reveal works on cells showing tile 1, so the whole map is hidden first.
    for (auto& [p, cell] : user->GetGridDataDic()) world->SetGridMeshType(p, 1);
    user->GetGridInfo(Point(0, 1))->_teamID = 1;
    world->SetGridMeshType(Point(1, 0), 2);
    user->GetGridInfo(Point(1, 0))->_teamID = 1;  // explored before its conquest: keeps its tile
    scores.clear();
    world->IlluminateArea(Point(0, 0), 2, false);
    EXPECT_EQ(user->GetGridInfo(Point(0, 0))->_explorationType, 1) << "own cell untouched";
    EXPECT_EQ(user->GetGridInfo(Point(-1, 0))->_explorationType, 2);
    EXPECT_EQ(user->GetGridInfo(Point(0, 1))->_explorationType, 8 + 8) << "team 1's colour index is 8";
    EXPECT_EQ(user->GetGridInfo(Point(1, 0))->_explorationType, 2);
    EXPECT_EQ(user->GetGridInfo(Point(3, 0))->_explorationType, 1) << "outside the field of view";
    // A radius of 2 covers 1 + 6 + 12 = 19 cells. The centre is the player's own and (1, 0) was
    // found before, which leaves 17.
    EXPECT_EQ(scores.size(), 17u) << "one exploration score per newly found cell";
}

TEST_F(FloorAndFog, RevealingOneZoneCellShowsTheWholeBlackHole) {
    NewGame(1);
    SquareMap(6);
    for (auto& [p, cell] : user->GetGridDataDic()) world->SetGridMeshType(p, 1);
    world->MakePlanet(GridType::BlackHole, Point(3, 0));
    auto zone = user->GetPlanetData(1)->_orbitalRegion;
    // The region holds the two rings around the centre, 6 + 12 cells, but not the centre itself,
    // which is why that is checked separately below.
    ASSERT_EQ(zone.size(), 18u);
    world->IlluminateArea(Point(0, 0), 1, false);  // reaches (1, 0): a zone cell
    EXPECT_EQ(user->GetGridInfo(Point(3, 0))->_explorationType, 63);
    for (const Point& p : zone) EXPECT_EQ(user->GetGridInfo(p)->_explorationType, 63) << p;
    EXPECT_TRUE(h.log.Contains("DisplayBlackholeZone : 1"));
}

TEST_F(FloorAndFog, ABlackHoleAtTheEdgeClaimsOnlyMapCells) {
    NewGame(1);
    SquareMap(3);
    world->MakePlanet(GridType::BlackHole, Point(3, 0));
    // A centre on the map's edge puts some of the region's points outside, and the terrain type
    // must not be written to those.
    for (const Point& p : user->GetPlanetData(1)->_orbitalRegion)
        if (!world->IsOnMap(p)) {
            EXPECT_NE(user->GetGridInfo(p)->_type, GridType::BlackHole) << p;
        }
    EXPECT_EQ(user->GetGridInfo(Point(2, 0))->_type, GridType::BlackHole);
    EXPECT_EQ(user->GetGridInfo(Point(3, 0))->_angle, 1);
}

TEST_F(FloorAndFog, FirstConquestClaimsFreeCellsAndReconquestKeepsTheRegion) {
    NewGame(2);
    SquareMap(4);
    for (auto& [p, cell] : user->GetGridDataDic()) world->SetGridMeshType(p, 1);
    auto planet = world->MakePlanet(GridType::Planet, Point(0, 0));
    user->GetGridInfo(Point(1, 0))->_teamID = 2;
    user->GetGridInfo(Point(-1, 0))->_type = GridType::BlackHole;
    scores.clear();
    world->OccupyTerritory(Point(0, 0), 1, 1);
    EXPECT_EQ(planet->_teamID, 1);
    // Of the six neighbours, (1, 0) belongs to team 2 and (-1, 0) is a black hole, so four are
    // claimed. The comparison also fixes their order, counter-clockwise from the right.
    EXPECT_EQ(planet->_orbitalRegion, (std::vector<Point>{{0, 1}, {-1, 1}, {-1, -1}, {0, -1}}));
    EXPECT_EQ(user->GetGridInfo(Point(0, 1))->_explorationType, 1) << "an opponent's conquest leaves the fog";
    EXPECT_EQ(Side(1)->_ownedPlanets.size(), 1u);
    EXPECT_TRUE(h.log.Contains("신규정복!!!"));
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back()._type, ScoreType::Exploration);

    // The radius is now 2, yet the region stays at the four cells of the first conquest; they
    // change owner together with the planet.
    world->OccupyTerritory(planet, 2, 0);
    EXPECT_TRUE(h.log.Contains("재 점령!!!"));
    EXPECT_EQ(planet->_orbitalRegion.size(), 4u) << "not recomputed";
    EXPECT_EQ(user->GetGridInfo(Point(0, 1))->_teamID, 0);
    // The player's colour index is 0, so the tile is 8 + 0.
    EXPECT_EQ(user->GetGridInfo(Point(0, 1))->_explorationType, 8)
        << "the player's conquest repaints hidden cells";
    // A planet has to leave its old owner's list when it enters the new one, or both sides would
    // count it.
    EXPECT_TRUE(Side(1)->_ownedPlanets.empty());
    EXPECT_EQ(Side(0)->_ownedPlanets.size(), 1u);
}

TEST_F(FloorAndFog, OpponentDiscoveryRecordsTheTerrainItCannotEnter) {
    NewGame(1);
    SquareMap(3);
    user->GetGridInfo(Point(1, 0))->_type = GridType::Gas;
    // This overload takes the discovering side first. It notes the side in the cell's _foundTeams
    // and leaves the tiles alone, since those show what the player has explored.
    world->IlluminateArea(1, Point(0, 0), 1, false);
    EXPECT_EQ(Side(1)->_learnTechOrder, GridType::Gas);
    EXPECT_EQ(user->GetGridInfo(Point(1, 0))->_explorationType, 0) << "tiles do not change";
    EXPECT_EQ(user->GetGridInfo(Point(1, 0))->_foundTeams, std::vector<int32_t>{1});
}

}  // namespace
}  // namespace gametest
