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
    const bool logging = engine::Log::Enabled();
    if (logging) engine::Log::Infof("탐색 경로 : {} -> {}", start.ToString(), goal.ToString());
    // Open cells with their f, re-sorted (stably) before every expansion.
    struct Open {
        int32_t f;
        Point p;
    };
    std::vector<Open> open{{HexDistance(start, goal), start}};
    std::unordered_set<Point> closed;
    std::unordered_map<Point, int32_t> g{{start, 0}};
    std::unordered_map<Point, Point> parent;
    closed.reserve(kMaxIterations * 2);
    g.reserve(kMaxIterations * 8);
    parent.reserve(kMaxIterations * 8);

    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        lastIterations = iteration;
        if (open.empty()) {
            engine::Log::Warningf("더 이상 안됨 횟수 : {}", iteration);
            break;
        }
        std::stable_sort(open.begin(), open.end(), [](const Open& a, const Open& b) { return a.f < b.f; });
        Point c = open.front().p;
        if (c == goal) {
            if (logging)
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
        const int32_t gc = g[c];
        for (const Point& n : neighbours(c)) {
            if (onMap && !onMap(n)) continue;
            if (closed.contains(n)) continue;
            int32_t cost = stepCost ? stepCost(c, n) : 1;
            if (cost < 0) {
                if (!(n == goal)) continue;
                cost = 1;
            }
            int32_t t = gc + cost;
            auto it = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.p == n; });
            if (it == open.end()) {
                open.push_back({0, n});
                it = open.end() - 1;
            } else if (t >= g[n]) {
                continue;
            }
            parent[n] = c;
            g[n] = t;
            it->f = HexDistance(n, goal) + t;
        }
    }
    if (logging) engine::Log::Infof("경로 실패 : {}", open.size());
    return std::nullopt;
}

}  // namespace QXPackage::Vorlane
