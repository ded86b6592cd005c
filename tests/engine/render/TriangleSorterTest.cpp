// The painter's order: background before opaque before transparent, sorting
// order only within transparent, farther before nearer (negative depths too),
// and triangles with equal keys in the order they were added, even across the
// many triangles of a full frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TriangleSorter.h"

namespace engine {
namespace {

// Records the first vertex's x of every triangle drawn, which the cases use as a tag.
class RecordingDevice : public RenderDevice {
public:
    int width() const override { return 64; }
    int height() const override { return 64; }
    void Resize(int, int) override {}
    void Clear(const Color&) override {}
    void SetClip(const std::optional<DeviceRect>&) override {}
    void DrawTriangles(const DeviceTexture*, const DeviceVertex* v, int, const int* idx, int count) override {
        for (int i = 0; i + 2 < count; i += 3) drawn.push_back(int(v[idx[i]].x));
    }
    std::shared_ptr<DeviceTexture> CreateTexture(int, int, const uint8_t*) override { return nullptr; }
    std::shared_ptr<DeviceTexture> CreateTarget(int, int) override { return nullptr; }
    void SetTarget(const DeviceTexture*) override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    void Present() override {}
    std::vector<int> drawn;
};

struct Entry {
    int group, order;
    float depth;
};

std::vector<int> Draw(TriangleSorter& sorter, const std::vector<Entry>& entries) {
    RecordingDevice device;
    for (size_t i = 0; i < entries.size(); ++i) {
        DeviceVertex a;
        a.x = float(i);
        sorter.Add(entries[i].group, entries[i].order, entries[i].depth, nullptr, a, a, a, {0, 0, 0});
    }
    {
        DrawList list(device);
        sorter.Flush(list);
    }
    return device.drawn;
}

TEST(TriangleSorter, DrawsInPaintersOrder) {
    using G = TriangleSorter::Group;
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        std::vector<int> expected;
    } cases[] = {
        {"farther first", {{G::Opaque, 0, 1}, {G::Opaque, 0, 5}, {G::Opaque, 0, 3}}, {1, 2, 0}},
        {"negative and positive depths",
         {{G::Opaque, 0, -2}, {G::Opaque, 0, 0}, {G::Opaque, 0, -7}, {G::Opaque, 0, 4}},
         {3, 1, 0, 2}},
        {"groups before depth",
         {{G::Transparent, 0, 100}, {G::Opaque, 0, 1}, {G::Background, 0, 0.5f}, {G::Opaque, 0, 50}},
         {2, 3, 1, 0}},
        {"sorting order within transparent",
         {{G::Transparent, 2, 9}, {G::Transparent, -1, 1}, {G::Transparent, 0, 5}},
         {1, 2, 0}},
        {"sorting order ignored for opaque", {{G::Opaque, 5, 1}, {G::Opaque, -5, 2}}, {1, 0}},
        {"equal keys keep their order",
         {{G::Opaque, 0, 2}, {G::Opaque, 0, 2}, {G::Opaque, 0, 2}, {G::Opaque, 0, 3}},
         {3, 0, 1, 2}},
    };
    TriangleSorter sorter;
    for (const auto& c : cases) EXPECT_EQ(Draw(sorter, c.entries), c.expected) << c.what;
    EXPECT_EQ(sorter.size(), 0u);
}

TEST(TriangleSorter, AFullFrameMatchesAStableSortByKey) {
    // Many triangles with a few repeated depths and orders, so that every byte of the key varies.
    std::vector<Entry> entries;
    uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 3000; ++i) {
        int group = int(next() % 3) - 1;
        int order = int(next() % 5) - 2;
        float depth = float(int(next() % 200) - 50) * 0.37f;
        entries.push_back({group, order, depth});
    }
    std::vector<int> expected(entries.size());
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = int(i);
    auto key = [&](int i) {
        const Entry& e = entries[size_t(i)];
        return std::make_tuple(e.group, e.group == TriangleSorter::Opaque ? 0 : e.order, -e.depth);
    };
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return key(a) < key(b); });
    TriangleSorter sorter;
    EXPECT_EQ(Draw(sorter, entries), expected);
}

}  // namespace
}  // namespace engine
