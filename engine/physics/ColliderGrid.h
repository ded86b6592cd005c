// The broad phase of the physics queries: every collider in the order it was
// made, filed in a uniform grid of square columns over the ground plane (x, z)
// by its bounding box. A query asks the grid for the colliders whose columns
// its ray, sweep or box crosses and tests only those; the answers are the same
// as testing every collider, in the same order.
//
// A collider is refiled when it joins, when its transform or an ancestor's moves
// (Transform::TakeMoved) and at every physics step (Refile); a change of its size
// alone shows in the queries from the next step on.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"

namespace engine {

class Collider;
class Transform;

class ColliderGrid {
public:
    // Edge of a grid column in world units.
    static constexpr float kCell = 4.0f;

    static ColliderGrid& Get();
    // The room the quick box tests leave around filed bounds.
    static glm::vec3 Room(const Bounds& b);

    void Add(Collider* c);
    void Remove(Collider* c);

    // Every collider, in order.
    std::vector<Collider*> All();
    void All(std::vector<Collider*>& out);
    // Refiles what moved or joined since the last call.
    void Sync();
    // Refiles every collider (the physics step does, so a change of size is seen).
    void Refile();

    // Fills out with the colliders whose filed bounds may meet the segment from a
    // to b widened by (ex, ez) on the ground plane, each once, in no set order. A
    // segment of length 0 asks for a box.
    void Near(const glm::vec3& a, const glm::vec3& b, float ex, float ez, std::vector<Collider*>& out);

    // Fills out with every pair of filed colliders whose filed bounds touch, at
    // least once each (a pair sharing several columns may come more than once),
    // in no set order.
    void TouchingPairs(std::vector<std::pair<Collider*, Collider*>>& out);

private:
    ColliderGrid() = default;
    void File(Collider* c);
    void Unfile(Collider* c);
    void Compact();
    void Extend(int x0, int x1, int z0, int z1);
    static uint64_t Key(int x, int z);

    std::vector<Collider*> _list;  // by order; holes (null) until compacted
    int _holes = 0;
    uint64_t _nextOrder = 1;
    std::vector<Collider*> _fresh;  // joined, not yet filed
    std::unordered_map<uint64_t, std::vector<Collider*>> _cells;
    std::vector<Collider*> _large;  // too big (or not finite) for the columns: always asked
    int _filedCount = 0;
    // Columns and rows that may hold a filed collider (never fewer than do):
    // grown as colliders are filed, made exact again at each Refile. Queries
    // skip the ground beyond them.
    int _colMin = 1, _colMax = 0, _rowMin = 1, _rowMax = 0;
    unsigned _syncMark = 0;
    unsigned _queryMark = 0;
};

}  // namespace engine
