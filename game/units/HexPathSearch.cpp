#include "game/units/HexPathSearch.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"

namespace QXPackage::Vorlane {

int32_t HexPathSearch::HexDistance(Point a, Point b) {
    int32_t dx = a.x - b.x;
    int32_t dy = a.y - b.y;
    return (std::abs(dx) + std::abs(dy) + std::abs(dx + dy)) / 2;
}

std::optional<std::vector<Point>> HexPathSearch::FindPath(Point start, Point goal) const {
    auto& self = const_cast<HexPathSearch&>(*this);
    engine::Log::Infof("탐색 경로 : {} -> {}", start.ToString(), goal.ToString());
    std::vector<Point> open{start};
    std::unordered_set<Point> closed;
    std::unordered_map<Point, int32_t> g{{start, 0}};
    std::unordered_map<Point, int32_t> f{{start, HexDistance(start, goal)}};
    std::unordered_map<Point, Point> parent;

    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        self.lastIterations = iteration;
        if (open.empty()) {
            engine::Log::Warningf("더 이상 안됨 횟수 : {}", iteration);
            break;
        }
        std::stable_sort(open.begin(), open.end(), [&](Point a, Point b) { return f[a] < f[b]; });
        Point c = open.front();
        if (c == goal) {
            engine::Log::Infof("탐색완료 횟수 : {}, {} -> {}", iteration, start.ToString(), goal.ToString());
            std::vector<Point> points;
            Point current = goal;
            for (int i = 0; i < kMaxPathLength; ++i) {
                points.push_back(current);
                auto it = parent.find(current);
                if (it == parent.end()) return std::nullopt;
                current = it->second;
                if (current == start) {
                    std::reverse(points.begin(), points.end());
                    return points;
                }
            }
            return std::nullopt;
        }
        open.erase(open.begin());
        closed.insert(c);
        for (const Point& n : neighbours(c)) {
            if (onMap && !onMap(n)) continue;
            int32_t cost = stepCost ? stepCost(c, n) : 1;
            if (cost < 0) {
                if (!(n == goal)) continue;
                cost = 1;
            }
            if (closed.contains(n)) continue;
            int32_t t = g[c] + cost;
            if (std::find(open.begin(), open.end(), n) == open.end())
                open.push_back(n);
            else if (t >= g[n])
                continue;
            parent[n] = c;
            g[n] = t;
            f[n] = HexDistance(n, goal) + t;
        }
    }
    engine::Log::Infof("경로 실패 : {}", open.size());
    return std::nullopt;
}

}  // namespace QXPackage::Vorlane
