#include "game/world/MakeWorldHexa.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

namespace {

// Neighbour table: direction index 0..5 from the upper right, counter-clockwise.
constexpr int kDirY[6] = {1, 1, 0, -1, -1, 0};
constexpr int kOddDirX[6] = {1, 0, -1, 0, 1, 1};
constexpr int kEvenDirX[6] = {0, -1, -1, -1, 0, 1};

constexpr float kHorizontalSpacing = 1.732f;
constexpr float kVerticalSpacing = 1.5f;

}  // namespace

std::array<Point, 6> MakeWorldHexa::SearchArea(Point center) const {
    bool odd = (center.y % 2) != 0;  // row -1 is odd too
    std::array<Point, 6> out;
    for (int i = 0; i < 6; ++i)
        out[size_t(i)] = Point(center.x + (odd ? kOddDirX[i] : kEvenDirX[i]), center.y + kDirY[i]);
    return out;
}

std::vector<Point> MakeWorldHexa::NeighborsArea(Point center, int32_t range) const {
    std::vector<Point> points{center};
    std::vector<bool> expanded{false};
    for (int32_t pass = 0; pass < range; ++pass) {
        size_t n = points.size();
        for (size_t i = 0; i < n; ++i) {
            if (expanded[i]) continue;
            expanded[i] = true;
            for (const Point& p : SearchArea(points[i])) {
                if (std::find(points.begin(), points.end(), p) != points.end()) continue;
                points.push_back(p);
                expanded.push_back(false);
            }
        }
    }
    points.erase(points.begin());
    return points;
}

bool MakeWorldHexa::CheckMoveable(Point grid, int32_t teamID) const {
    auto user = UserData::Instance;
    if (!user) return false;
    switch (user->GetGridInfo(grid)->_type) {
        case GridType::BlackHole:
        case GridType::PlanetWarden:
            return false;
        case GridType::Asteroid:
            return user->IsLearned(TechType::Rock_a2, teamID);
        case GridType::Gas:
            return user->IsLearned(TechType::Gas_a2, teamID);
        case GridType::Ice:
            return user->IsLearned(TechType::Ice_a2, teamID);
        default:
            return true;
    }
}

void MakeWorldHexa::SetGridMeshType(Point grid, int32_t type) {
    auto user = UserData::Instance;
    if (!user) return;
    int32_t state = type;
    if (type != 1 && !CheckMoveable(grid, 0)) {
        if (type >= 8 && type <= 23)
            state = type + 16;
        else if (type < 24 || type > 39)
            state = 63;
    }
    user->GetGridInfo(grid)->_explorationType = state;
}

void MakeWorldHexa::SetGridUVMesh(Point grid, int32_t type) {
    if (auto user = UserData::Instance) user->GetGridInfo(grid)->_explorationType = type;
}

glm::vec3 MakeWorldHexa::GetPointFromMat(Point pos) const {
    bool odd = (pos.y % 2) != 0;
    float x = kHorizontalSpacing * float(pos.x) + (odd ? kHorizontalSpacing * 0.5f : 0.0f);
    return {x, 0.0f, kVerticalSpacing * float(pos.y)};
}

bool MakeWorldHexa::MakeRandomUnit(Point grid, int32_t teamID) {
    engine::Log::Warningf("MakeWorldHexa.MakeRandomUnit({}, team {}): no units can be made yet",
                          grid.ToString(), teamID);
    return false;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::MakeWorldHexa) {}
