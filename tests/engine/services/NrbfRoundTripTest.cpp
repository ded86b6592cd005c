// Writing and reading back saved graphs: every kind of member and record, the
// identity of shared records, and files from older and newer record layouts.
#include <gtest/gtest.h>

#include "NrbfTestRecords.h"
#include "engine/core/Log.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/NrbfWriter.h"

namespace {

using namespace nrbftest;

template <class T>
std::vector<uint8_t> Write(const std::shared_ptr<T>& root) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(engine::NrbfWriter::Write(root, bytes));
    return bytes;
}

// Returns null after a failed read, since the expectation records the failure but does not stop
// the test. Callers therefore assert the pointer before they use it.
template <class T>
std::shared_ptr<T> Read(const std::vector<uint8_t>& bytes) {
    std::shared_ptr<T> root;
    engine::NrbfReader reader;
    EXPECT_TRUE(reader.Read(bytes, root)) << reader.Error();
    return root;
}

TEST(NrbfRoundTrip, KeepsEveryValueSharedRecordAndCycle) {
    auto graph = MakePeerGraph();
    auto back = Read<TestEnvelope>(Write(graph));
    ASSERT_TRUE(back);
    EXPECT_EQ(Dump(*back), Dump(*graph));

    auto p = back->fileBody.As<TestProgress>();
    ASSERT_TRUE(p);
    EXPECT_EQ(back->fileBody.ClassName(), "QXPackage.Vorlane.TestProgress");
    EXPECT_FALSE(back->fileBody.As<TestDesign>());
    EXPECT_EQ(p->_coin, p->_coinAlias);
    EXPECT_NE(p->_coin, p->_gem);
    EXPECT_EQ(p->_objects[2].As<TestObservable>(), p->_gem);
    EXPECT_EQ(p->_spaceUnitAll["ship_Cruiser_2"], p->_equipmentStory[TestShipType::Cruiser]);
    EXPECT_EQ(p->_player->_planets[0]->_owner, p->_player);
    EXPECT_EQ(p->_pointInfo.Keys(), graph->fileBody.As<TestProgress>()->_pointInfo.Keys());
    EXPECT_EQ(p->_sample->_local.kind, engine::DateTimeKind::Local);
    EXPECT_EQ(p->_sample->_utc.kind, engine::DateTimeKind::Utc);
    // 300 characters need a length prefix of two bytes: 300 = 2 * 128 + 44, written as AC 02.
    EXPECT_EQ(p->_sample->_longText.size(), 300u);
    Release(back);
    Release(graph);
}

// WriteBoxed has to produce the same bytes as the typed writer. ReadBoxed is told no type, so it
// has to find TestDesign by the class name in the stream.
TEST(NrbfRoundTrip, ReadsAGraphOfAnyRegisteredRootThroughTheRegistry) {
    auto design = std::make_shared<TestDesign>();
    design->_shipID = "ship_Scout_1";
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine::NrbfWriter::WriteBoxed(engine::Boxed(design), bytes));
    EXPECT_EQ(bytes, Write(design));
    engine::Boxed root;
    ASSERT_TRUE(engine::NrbfReader().ReadBoxed(bytes, root));
    ASSERT_TRUE(root.Is<TestDesign>());
    EXPECT_EQ(root.As<TestDesign>()->_shipID, "ship_Scout_1");
}

// The same classes as an older and a newer build of the game declare them.
struct TestCellV1 {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestCell";
    int32_t _index = 0;
    template <class V>
    void Fields(V& v) {
        v("_index", _index);
    }
};

// Shares its class name with TestCell, so its file reads as one. The order of members differs,
// _label is extra and _grid is missing; the defaults 2 and {4} show whether values landed in the
// right member.
struct TestCellV3 {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestCell";
    std::string _label = "new";
    std::vector<int32_t> _foundTeams{4};
    int32_t _teamID = 2;
    int32_t _index = 0;
    template <class V>
    void Fields(V& v) {
        v("_label", _label);
        v("_foundTeams", _foundTeams);
        v("_teamID", _teamID);
        v("_index", _index);
    }
};

TEST(NrbfRoundTrip, MembersAnOlderFileLacksReadAsZeroAndNewOnesAreSkipped) {
    auto old = std::make_shared<TestCellV1>();
    old->_index = 7;
    auto cell = Read<TestCell>(Write(old));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->_index, 7);
    EXPECT_EQ(cell->_teamID, 0);  // not the constructor's -1
    EXPECT_EQ(cell->_grid, (TestPoint{0, 0}));
    EXPECT_TRUE(cell->_foundTeams.empty());

    // A newer layout with members moved and added reads by member name.
    auto newer = Read<TestCell>(Write(std::make_shared<TestCellV3>()));
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->_teamID, 2);
    EXPECT_EQ(newer->_foundTeams, std::vector<int32_t>{4});
    EXPECT_EQ(newer->_grid, (TestPoint{0, 0}));
}

TEST(NrbfRoundTrip, LongChainsOfSharedRecordsNeitherWriteNorReadNested) {
    // Far more links than the reader's default nesting limit of 64, so the chain reads back only
    // if links are stored side by side and joined by references, not one inside the other.
    constexpr int kLinks = 20000;
    auto head = std::make_shared<TestLink>();
    auto tail = head;
    for (int i = 1; i < kLinks; ++i) {
        tail->_next = std::make_shared<TestLink>();
        tail = tail->_next;
        // Each link holds its position, which lets the check below notice a lost or swapped link.
        // The head keeps its default, which has to be 0.
        tail->_n = i;
    }
    auto back = Read<TestLink>(Write(head));
    ASSERT_TRUE(back);
    int count = 0;
    for (auto l = back; l; l = l->_next) EXPECT_EQ(l->_n, count++);
    EXPECT_EQ(count, kLinks);
    // Unlink one by one: dropping the head of a long chain at once would nest.
    for (auto* chain : {&head, &back})
        while (*chain) *chain = std::move((*chain)->_next);
}

// Has the class name and Fields that a record needs, but no ENGINE_REGISTER_RECORD line, so the
// writer has to refuse it inside a Boxed.
struct Unlisted {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Unlisted";
    int32_t _n = 0;
    template <class V>
    void Fields(V& v) {
        v("_n", _n);
    }
};

TEST(NrbfRoundTrip, WriterRefusesNothingAndUnregisteredClasses) {
    engine::LogCapture log;
    // Starts with one byte in it, so the check for empty proves that a refused write clears the
    // output.
    std::vector<uint8_t> bytes{1};
    EXPECT_FALSE(engine::NrbfWriter::Write(std::shared_ptr<TestProgress>(), bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(log.Contains("there is no object to write"));

    auto envelope = std::make_shared<TestEnvelope>();
    envelope->fileBody = engine::Boxed(std::make_shared<Unlisted>());
    // Here the root is valid and the fault sits in a member; even so no part of the envelope may
    // remain in the output.
    EXPECT_FALSE(engine::NrbfWriter::Write(envelope, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(log.Contains("Save-file write failed: class QXPackage.Vorlane.Unlisted is not registered"));
}

}  // namespace
