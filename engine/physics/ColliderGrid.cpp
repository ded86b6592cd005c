/*
 * Keeps the list of colliders and files each under the ground columns its bounds cover. Add only
 * queues a collider; Sync files the queued ones and refiles those under moved transforms, so it
 * must run before Near or TouchingPairs is trusted to be current. Near walks the rows a segment
 * crosses and collects the colliders of the columns it reaches, falling back to the whole list
 * when that would cost more. Marks stamped on the colliders keep one pass from handling the same
 * one twice.
 */
#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentScan.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

// A footprint of more columns than this goes to the list asked by every query.
constexpr long kMaxColumns = 1024;

// Room left around footprints and query shapes, so that rounding at a column's
// edge never drops a collider (an extra candidate changes no answer).
float Slack(float a, float b) {
    // The part that grows with the coordinates follows float precision, which gets coarser away
    // from the origin: at 1000 the slack is 0.02.
    return 0.01f + 1e-5f * std::max(std::fabs(a), std::fabs(b));
}

int Column(float v) {
    // The floor matters below zero: -0.5 belongs to column -1, while a plain cast would put it in
    // column 0.
    return int(std::floor(v / ColliderGrid::kCell));
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Touch(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min(), b.max())) && glm::all(glm::lessThanEqual(b.min(), a.max()));
}

}  // namespace

ColliderGrid& ColliderGrid::Get() {
    // Never destroyed: colliders held by statics may go after the grid would.
    static ColliderGrid* grid = new ColliderGrid();
    return *grid;
}

glm::vec3 ColliderGrid::Room(const Bounds& b) {
    return glm::vec3(0.01f) + 1e-5f * glm::max(glm::abs(b.min()), glm::abs(b.max()));
}

uint64_t ColliderGrid::Key(int x, int z) {
    // Going through uint32_t keeps a negative z from spreading its sign bits over the half that
    // holds x.
    return (uint64_t(uint32_t(x)) << 32) | uint64_t(uint32_t(z));
}

void ColliderGrid::Add(Collider* c) {
    c->_order = _nextOrder++;
    c->_slot = int(_list.size());
    _list.push_back(c);
    // Filing waits for Sync, because the object and the derived shape are not there yet while the
    // base constructor runs.
    _fresh.push_back(c);
}

void ColliderGrid::Remove(Collider* c) {
    Unfile(c);
    if (c->_slot >= 0 && c->_slot < int(_list.size()) && _list[size_t(c->_slot)] == c) {
        // A hole keeps the other slots valid and the list in order of creation.
        _list[size_t(c->_slot)] = nullptr;
        ++_holes;
    }
    c->_slot = -1;
    std::erase(_fresh, c);
    // Compacts only when more than half the list is holes, so the cost is spread over many
    // removals: 130 entries with 66 holes are compacted, with 65 they are not.
    if (_holes > 64 && _holes * 2 > int(_list.size())) Compact();
}

void ColliderGrid::Compact() {
    std::erase(_list, nullptr);
    for (size_t i = 0; i < _list.size(); ++i) _list[i]->_slot = int(i);
    _holes = 0;
}

std::vector<Collider*> ColliderGrid::All() {
    std::vector<Collider*> out;
    All(out);
    return out;
}

void ColliderGrid::All(std::vector<Collider*>& out) {
    out.clear();
    out.reserve(_list.size() - size_t(_holes));
    for (auto* c : _list)
        if (c) out.push_back(c);
}

void ColliderGrid::Unfile(Collider* c) {
    if (!c->_placed) return;
    c->_placed = false;
    --_filedCount;
    if (c->_large) {
        std::erase(_large, c);
        return;
    }
    // Uses the column range stored at filing time, not the present bounds, since the collider may
    // have moved since. The order within a column is not kept.
    for (int x = c->_cx0; x <= c->_cx1; ++x)
        for (int z = c->_cz0; z <= c->_cz1; ++z) {
            auto it = _cells.find(Key(x, z));
            if (it == _cells.end()) continue;
            auto& v = it->second;
            auto at = std::find(v.begin(), v.end(), c);
            if (at == v.end()) continue;
            *at = v.back();
            v.pop_back();
        }
}

void ColliderGrid::File(Collider* c) {
    if (!c->sceneObject()) return;
    Bounds b = Physics::GetBounds(c);
    // The bounds are stored before the column check below, so a small move within the same columns
    // still updates what the quick tests read.
    c->_filed = b;
    c->_room = Room(b);
    c->_roomyMin = b.min() - c->_room;
    c->_roomyMax = b.max() + c->_room;
    glm::vec3 lo = b.min(), hi = b.max();
    bool large = !Finite(lo) || !Finite(hi);
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    if (!large) {
        float sx = Slack(lo.x, hi.x), sz = Slack(lo.z, hi.z);
        x0 = Column(lo.x - sx);
        x1 = Column(hi.x + sx);
        z0 = Column(lo.z - sz);
        z1 = Column(hi.z + sz);
        // A footprint of 32 by 32 columns is exactly 1024 and still goes into the cells; 33 by 32
        // goes to the large list.
        large = long(x1 - x0 + 1) * long(z1 - z0 + 1) > kMaxColumns;
    }
    if (c->_placed && !large && !c->_large && x0 == c->_cx0 && x1 == c->_cx1 && z0 == c->_cz0 &&
        z1 == c->_cz1)
        return;  // still in the same columns
    // Must come before the new range is stored, as Unfile needs the old one to find the entries.
    Unfile(c);
    c->_placed = true;
    ++_filedCount;
    c->_large = large;
    if (large) {
        _large.push_back(c);
        return;
    }
    c->_cx0 = x0;
    c->_cx1 = x1;
    c->_cz0 = z0;
    c->_cz1 = z1;
    Extend(x0, x1, z0, z1);
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) _cells[Key(x, z)].push_back(c);
}

void ColliderGrid::Sync() {
    // Takes the moved transforms even if nothing else is to be done, so the next call sees only
    // later moves.
    std::vector<Transform*> moved = Transform::TakeMoved();
    ++_syncMark;
    if (!_fresh.empty()) {
        std::vector<Collider*> waiting;
        for (auto* c : _fresh) {
            if (c->sceneObject()) {
                File(c);
                c->_syncMark = _syncMark;
            } else {
                waiting.push_back(c);  // not on an object yet
            }
        }
        _fresh.swap(waiting);
    }
    std::vector<Transform*> stack;
    for (auto* t : moved) {
        stack.push_back(t);
        while (!stack.empty()) {
            Transform* cur = stack.back();
            stack.pop_back();
            if (SceneObject* o = cur->sceneObject())
                for (auto& comp : o->components()) {
                    if (comp->isBehaviour()) continue;  // no collider is one
                    // The mark stops a second filing when both a parent and its child are in the
                    // moved list, or when a collider was filed as fresh above.
                    if (auto* c = ComponentScan::As<Collider>(comp.get()); c && c->_syncMark != _syncMark) {
                        c->_syncMark = _syncMark;
                        File(c);
                    }
                }
            // A child's world position follows its parent's, so the whole subtree is visited.
            for (auto* child : cur->children()) stack.push_back(child);
        }
    }
}

void ColliderGrid::Extend(int x0, int x1, int z0, int z1) {
    // A minimum above the maximum stands for an empty extent; the first footprint replaces it.
    if (_colMin > _colMax) {
        _colMin = x0;
        _colMax = x1;
        _rowMin = z0;
        _rowMax = z1;
        return;
    }
    _colMin = std::min(_colMin, x0);
    _colMax = std::max(_colMax, x1);
    _rowMin = std::min(_rowMin, z0);
    _rowMax = std::max(_rowMax, z1);
}

void ColliderGrid::Refile() {
    // Runs first to use up the moved and fresh lists, so the next query does not file the same
    // colliders again.
    Sync();
    for (auto* c : _list)
        if (c) File(c);
    // Everything is filed now: the extent is what the columns hold.
    _colMin = _rowMin = 1;
    _colMax = _rowMax = 0;
    for (auto* c : _list)
        if (c && c->_placed && !c->_large) Extend(c->_cx0, c->_cx1, c->_cz0, c->_cz1);
}

void ColliderGrid::Near(const glm::vec3& a, const glm::vec3& b, float ex, float ez,
                        std::vector<Collider*>& out) {
    out.clear();
    if (!Finite(a) || !Finite(b) || !std::isfinite(ex) || !std::isfinite(ez)) return All(out);
    // Past as many columns as there are colliders, testing them all is cheaper.
    const long budget = std::max(64L, long(_filedCount));
    float sx = Slack(a.x, b.x) + std::fabs(ex), sz = Slack(a.z, b.z) + std::fabs(ez);
    int r0 = Column(std::min(a.z, b.z) - sz), r1 = Column(std::max(a.z, b.z) + sz);
    // Rows and columns past the filed extent hold nothing.
    r0 = std::max(r0, _rowMin);
    r1 = std::min(r1, _rowMax);
    // All clears the list and fills it anew, so falling back is also possible halfway through the
    // walk below.
    if (long(r1) - long(r0) + 1 > budget) return All(out);
    ++_queryMark;
    for (auto* c : _large) {
        c->_queryMark = _queryMark;
        out.push_back(c);
    }
    long asked = 0;
    float dz = b.z - a.z, dx = b.x - a.x;
    // Example: from (x 0, z 0) to (x 8, z 16) with no widening, row 2 covers z 8 to 12. That is
    // about t 0.5 to 0.75, so x runs from about 4 to 6; with the slack, columns 0 and 1 are asked.
    for (int row = r0; row <= r1; ++row) {
        // The part of the segment whose widened shape reaches into this row.
        float lo = float(row) * kCell - sz, hi = float(row + 1) * kCell + sz;
        float t0 = 0, t1 = 1;
        // The segment runs along the rows or has no length: either all of it lies in this row's
        // reach or none of it.
        if (std::fabs(dz) < 1e-12f) {
            if (a.z < lo || a.z > hi) continue;
        } else {
            t0 = (lo - a.z) / dz;
            t1 = (hi - a.z) / dz;
            if (t0 > t1) std::swap(t0, t1);
            t0 = std::max(t0, 0.0f);
            t1 = std::min(t1, 1.0f);
            if (t0 > t1) continue;
        }
        float xa = a.x + dx * t0, xb = a.x + dx * t1;
        int c0 = std::max(Column(std::min(xa, xb) - sx), _colMin);
        int c1 = std::min(Column(std::max(xa, xb) + sx), _colMax);
        if (c0 > c1) continue;
        asked += long(c1) - long(c0) + 1;
        if (asked > budget) return All(out);
        for (int col = c0; col <= c1; ++col) {
            auto it = _cells.find(Key(col, row));
            if (it == _cells.end()) continue;
            // A collider covering several columns is met several times but added once.
            for (auto* c : it->second)
                if (c->_queryMark != _queryMark) {
                    c->_queryMark = _queryMark;
                    out.push_back(c);
                }
        }
    }
}

}  // namespace engine

namespace engine {

void ColliderGrid::TouchingPairs(std::vector<std::pair<Collider*, Collider*>>& out) {
    out.clear();
    // Colliders whose bounds touch share a column: a walk of each column's list finds them.
    for (auto& [key, list] : _cells)
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j)
                if (Touch(list[i]->_filed, list[j]->_filed)) out.push_back({list[i], list[j]});
    // Large colliders are in no column, so each is held against the whole list. Two large ones
    // that touch come out twice, once from each side.
    for (auto* big : _large)
        for (auto* c : _list)
            if (c && c != big && c->_placed && Touch(big->_filed, c->_filed)) out.push_back({big, c});
}

}  // namespace engine
