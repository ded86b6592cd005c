// The route finder of map units: an A* search over hex cells, given the
// neighbour listing, which cells are on the map and what a step costs. The unit
// feeds it the world's cells; a test can feed it a hand-made grid.
//
// The estimate works on the raw column and row numbers of the odd-row layout:
// (|dx| + |dy| + |dx + dy|) / 2. At most 200 cells are expanded and a route of
// more than 100 cells is refused. The goal may be occupied or impassable; any
// other blocked cell is never entered. Open cells are taken by lowest f; among
// equal f the one that has stood longest in the open list's order goes first
// (the list is re-sorted stably before every expansion).
//
// The search keeps its cell records in a table of its own, reused from one
// search to the next on the same thread, so a search allocates nothing but
// the route it returns.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class HexPathSearch {
public:
    static constexpr int kMaxIterations = 200;
    static constexpr int kMaxPathLength = 100;

    // What a unit may do with a cell: nothing (off the map), not enter it, or enter it at cost 1.
    enum class Passage : int8_t { OffMap, Blocked, Open };

    // The six neighbours of a cell, in the map's neighbour order.
    std::function<std::array<Point, 6>(Point)> neighbours;
    // False for a cell record outside the map; such cells are never entered.
    std::function<bool(Point)> onMap;
    // The cost of stepping from one cell to its neighbour; below 0 the cell cannot be entered.
    std::function<int32_t(Point from, Point to)> stepCost;
    // In place of onMap and stepCost when the answer depends on the cell alone:
    // asked at most once per cell and search.
    std::function<Passage(Point)> passage;

    static int32_t HexDistance(Point a, Point b);

    // The route from start (excluded) to goal (included), or none.
    std::optional<std::vector<Point>> FindPath(Point start, Point goal) const;

    // How many cells the last search expanded (for the logs).
    mutable int lastIterations = 0;
};

}  // namespace QXPackage::Vorlane
