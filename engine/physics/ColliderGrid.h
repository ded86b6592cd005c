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
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Transform;

class ColliderGrid {
public:
    // Edge of a grid column in world units.
    static constexpr float kCell = 4.0f;

    static ColliderGrid& Get();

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

private:
    ColliderGrid() = default;
    void File(Collider* c);
    void Unfile(Collider* c);
    void Compact();
    static uint64_t Key(int x, int z);

    std::vector<Collider*> _list;  // by order; holes (null) until compacted
    int _holes = 0;
    uint64_t _nextOrder = 1;
    std::vector<Collider*> _fresh;  // joined, not yet filed
    std::unordered_map<uint64_t, std::vector<Collider*>> _cells;
    std::vector<Collider*> _large;  // too big (or not finite) for the columns: always asked
    int _filedCount = 0;
    unsigned _syncMark = 0;
    unsigned _queryMark = 0;
};

}  // namespace engine
