#include "game/units/HexPathSearch.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace QXPackage::Vorlane {

namespace {

// A cell the current search has met: steps from the start, the cell it was
// reached from (a slot index, -1 for none), open or closed, and its passage
// once asked.
struct Slot {
    Point p;
    uint32_t stamp = 0;
    int32_t g = 0;
    int32_t parent = -1;
    uint8_t state = 0;    // kMet, kOpen or kClosed
    int8_t passage = -1;  // a Passage, -1 before it is asked
    int32_t f = 0;
    uint32_t seq = 0;  // of its live open entry
};

constexpr uint8_t kMet = 0;
constexpr uint8_t kOpen = 1;
constexpr uint8_t kClosed = 2;

// An entry of the open heap. The open list is kept in the order that
// re-sorting it stably by f before every expansion gives: by f, and among equal
// f by a sequence number that grows as cells join or move. An improved cell
// gets a new entry (its old one is dropped when it surfaces).
struct OpenCell {
    int32_t f;
    uint32_t seq;
    int32_t slot;
    // std::push_heap keeps the greatest on top: "less" means "taken later".
    bool operator<(const OpenCell& o) const { return f != o.f ? f > o.f : seq > o.seq; }
};

// The cells of one search by address: open addressing over a power-of-two
// array, emptied by a new stamp. A search meets at most the start and six
// neighbours per expansion, so the table never fills beyond a third.
class SearchScratch {
public:
    static constexpr int kBits = 12;
    static constexpr size_t kSlots = size_t(1) << kBits;
    static_assert(kSlots > 3 * (1 + 6 * HexPathSearch::kMaxIterations));

    SearchScratch() : _slots(kSlots) {}

    void Begin() {
        if (++_stamp == 0) {
            for (Slot& s : _slots) s.stamp = 0;
            _stamp = 1;
        }
        open.clear();
    }

    // The slot of p, made when p is met for the first time in this search.
    int32_t At(Point p) {
        size_t i = Hash(p) & (kSlots - 1);
        while (true) {
            Slot& s = _slots[i];
            if (s.stamp != _stamp) {
                s = Slot{p, _stamp, 0, -1, kMet, -1, 0, 0};
                return int32_t(i);
            }
            if (s.p == p) return int32_t(i);
            i = (i + 1) & (kSlots - 1);
        }
    }

    Slot& operator[](int32_t i) { return _slots[size_t(i)]; }

    std::vector<OpenCell> open;
    bool busy = false;

private:
    // Both coordinates in one word, spread by a multiply; the top bits index the table.
    static size_t Hash(Point p) {
        uint64_t k = (uint64_t(uint32_t(p.x)) << 32) | uint32_t(p.y);
        return size_t((k * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    }

    std::vector<Slot> _slots;
    uint32_t _stamp = 0;
};

}  // namespace

int32_t HexPathSearch::HexDistance(Point a, Point b) {
    int32_t dx = a.x - b.x;
    int32_t dy = a.y - b.y;
    return (std::abs(dx) + std::abs(dy) + std::abs(dx + dy)) / 2;
}

std::optional<std::vector<Point>> HexPathSearch::FindPath(Point start, Point goal) const {
    const bool logging = engine::Log::Enabled();
    if (logging) engine::Log::Infof("탐색 경로 : {} -> {}", start.ToString(), goal.ToString());

    // One table per thread, reused; a search started from inside a callback gets its own.
    static thread_local SearchScratch shared;
    std::optional<SearchScratch> own;
    SearchScratch& cells = shared.busy ? own.emplace() : shared;
    cells.busy = true;
    struct Release {
        SearchScratch& s;
        ~Release() { s.busy = false; }
    } release{cells};
    cells.Begin();

    auto passageOf = [&](Slot& s) {
        if (s.passage < 0) s.passage = int8_t(passage(s.p));
        return Passage(s.passage);
    };

    std::vector<OpenCell>& open = cells.open;
    size_t openCount = 0;  // live entries
    uint32_t seq = 0;
    auto push = [&](int32_t slot) {
        Slot& s = cells[slot];
        s.seq = ++seq;
        open.push_back({s.f, s.seq, slot});
        std::push_heap(open.begin(), open.end());
    };
    {
        int32_t first = cells.At(start);
        cells[first].state = kOpen;
        cells[first].f = HexDistance(start, goal);
        push(first);
        openCount = 1;
    }
    // The cells that an expansion improves or adds, ordered as the stable
    // re-sort would: improved ones by their former place, then the new ones.
    struct Moved {
        int32_t f;
        uint32_t seq;
        int32_t slot;
    };
    std::array<Moved, 6> improved;
    std::array<int32_t, 6> added;

    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        lastIterations = iteration;
        if (openCount == 0) {
            engine::Log::Warningf("더 이상 안됨 횟수 : {}", iteration);
            break;
        }
        // The first open cell, skipping entries left behind by improvements.
        while (open.front().seq != cells[open.front().slot].seq || cells[open.front().slot].state != kOpen) {
            std::pop_heap(open.begin(), open.end());
            open.pop_back();
        }
        const int32_t ci = open.front().slot;
        const Point c = cells[ci].p;
        if (c == goal) {
            if (logging)
                engine::Log::Infof("탐색완료 횟수 : {}, {} -> {}", iteration, start.ToString(),
                                   goal.ToString());
            std::vector<Point> points;
            points.reserve(16);
            int32_t current = ci;
            for (int i = 0; i < kMaxPathLength; ++i) {
                points.push_back(cells[current].p);
                current = cells[current].parent;
                if (current < 0) return std::nullopt;
                if (cells[current].p == start) {
                    std::reverse(points.begin(), points.end());
                    return points;
                }
            }
            return std::nullopt;
        }
        std::pop_heap(open.begin(), open.end());
        open.pop_back();
        --openCount;
        cells[ci].state = kClosed;
        const int32_t gc = cells[ci].g;
        size_t improvedCount = 0, addedCount = 0;
        for (const Point& n : neighbours(c)) {
            const int32_t ni = cells.At(n);
            int32_t cost;
            if (passage) {
                Passage pass = passageOf(cells[ni]);
                if (pass == Passage::OffMap) continue;
                if (cells[ni].state == kClosed) continue;
                cost = pass == Passage::Open ? 1 : -1;
            } else {
                if (onMap && !onMap(n)) continue;
                if (cells[ni].state == kClosed) continue;
                cost = stepCost ? stepCost(c, n) : 1;
            }
            if (cost < 0) {
                if (!(n == goal)) continue;
                cost = 1;
            }
            const int32_t t = gc + cost;
            Slot& s = cells[ni];
            if (s.state != kOpen) {
                s.state = kOpen;
                ++openCount;
                added[addedCount++] = ni;
            } else {
                if (t >= s.g) continue;
                improved[improvedCount++] = {s.f, s.seq, ni};
            }
            s.parent = ci;
            s.g = t;
            s.f = HexDistance(n, goal) + t;
        }
        auto before = [](const Moved& a, const Moved& b) { return a.f != b.f ? a.f < b.f : a.seq < b.seq; };
        for (size_t i = 1; i < improvedCount; ++i)
            for (size_t j = i; j > 0 && before(improved[j], improved[j - 1]); --j)
                std::swap(improved[j], improved[j - 1]);
        for (size_t i = 0; i < improvedCount; ++i) push(improved[i].slot);
        for (size_t i = 0; i < addedCount; ++i) push(added[i]);
    }
    if (logging) engine::Log::Infof("경로 실패 : {}", openCount);
    return std::nullopt;
}

}  // namespace QXPackage::Vorlane
