// The base of the shapes the physics queries and the physics step see. Every
// collider lists itself with the broad phase (ColliderGrid) while it exists, in
// the order colliders were made: that order breaks ties between equal hits and
// orders overlap results and trigger pairs.
#pragma once

#include <cstdint>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"

namespace engine {

enum class ColliderShape { Sphere, Capsule, Box };

class Collider : public Component {
public:
    bool isTrigger = false;

    explicit Collider(ColliderShape shape);
    Collider(const Collider& other);
    ~Collider() override;

    ColliderShape shape() const { return _shape; }
    // The bounds the broad phase last filed it under (current after a query's sync).
    const Bounds& filedBounds() const { return _filed; }
    // The filed bounds widened by the room a quick test leaves around them, so
    // that rounding at their edges drops no hit (ColliderGrid::Room).
    const glm::vec3& roomyMin() const { return _roomyMin; }
    const glm::vec3& roomyMax() const { return _roomyMax; }
    const glm::vec3& room() const { return _room; }

    // When this collider joined: earlier colliders come first in results.
    uint64_t order() const { return _order; }

private:
    friend class ColliderGrid;
    ColliderShape _shape;
    uint64_t _order = 0;
    // Kept by the grid: the footprint last filed, the marks of the last sync and
    // query, the place in the grid's list and whether it is filed at all.
    Bounds _filed;
    glm::vec3 _roomyMin{0}, _roomyMax{0}, _room{0};
    int _cx0 = 0, _cz0 = 0, _cx1 = -1, _cz1 = -1;
    bool _large = false;
    bool _placed = false;
    unsigned _syncMark = 0;
    unsigned _queryMark = 0;
    int _slot = -1;
};

}  // namespace engine
