/*
 * Checks the integer flags kept by Flag, the text flags kept by FlagString and the component that
 * sets numbered flags on a timer. The fixture puts a Flag over a Store whose vector the tests read
 * directly, and listens to the two flag events, so a call can be judged both by what it stores and
 * by what it raises. Those events are static and shared by the whole program, so a listener added
 * for a test has to be taken off again before the test's data goes. The tests at the end work
 * without the fixture and build their own stores or worlds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "framework/Flag.h"
#include "framework/FlagString.h"
#include "framework/FlagTest.h"

namespace fwtest {

using QXPackage::Flag;
using QXPackage::FlagEntity;

// Hands out its own vector by reference, so what Flag writes shows up in array at once.
struct Store : QXPackage::IFlag {
    std::vector<FlagEntity> array;
    std::vector<FlagEntity>& FlagArray() override { return array; }
};

// Records the two flag events in the order they are raised.
class FlagEvents : public ::testing::Test {
protected:
    void SetUp() override {
        Flag::_OnFirstFlagSet += {this, &FlagEvents::OnFirst};
        Flag::_OnFlagChange += {this, &FlagEvents::OnChange};
    }
    void TearDown() override {
        // Removal names the same object and method as SetUp did. A subscription left behind would
        // point at a fixture that gtest has already destroyed.
        Flag::_OnFirstFlagSet -= {this, &FlagEvents::OnFirst};
        Flag::_OnFlagChange -= {this, &FlagEvents::OnChange};
    }
    void OnFirst(std::string name) { events.push_back("first " + name); }
    void OnChange(std::string name) { events.push_back("change " + name); }
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (auto& e : store->array) out.push_back(e.key);
        return out;
    }

    // Must stay declared before flag: members are initialised in declaration order, and flag takes
    // this pointer in its initialiser.
    std::shared_ptr<Store> store = std::make_shared<Store>();
    Flag flag{store};
    std::vector<std::string> events;
};

// An absent flag already reads 0, so setting it to 0 must neither add an entry nor raise an event.
TEST_F(FlagEvents, SettingAnAbsentFlagToZeroChangesNothing) {
    flag.SetFlag("tuto", 0);
    EXPECT_TRUE(store->array.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(FlagEvents, ANewPositiveFlagIsAppendedAndRaisesFirstThenChange) {
    flag.SetFlag("a", 1);
    // Drops the events of "a", so the comparison below covers "tuto" alone.
    events.clear();
    flag.SetFlag("tuto", 5);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "tuto"}));
    EXPECT_EQ(flag.GetFlag("tuto"), 5);
    EXPECT_EQ(events, (std::vector<std::string>{"first tuto", "change tuto"}));
    events.clear();
    // Setting the same value again still raises the change event, but not the first-set event, and
    // adds no second entry.
    flag.SetFlag("tuto", 5);
    EXPECT_EQ(events, std::vector<std::string>{"change tuto"});
    EXPECT_EQ(store->array.size(), 2u);
}

TEST_F(FlagEvents, ANegativeFlagIsStoredWithoutTheFirstSetEvent) {
    flag.SetFlag("debt", -2);
    EXPECT_EQ(events, std::vector<std::string>{"change debt"});
    EXPECT_EQ(flag.GetFlag("debt"), -2);
    // The short text form does not accept just any stored value: -2 is not 0, yet it does not
    // count as set.
    EXPECT_FALSE(flag.HasFlagFormat("debt"));
}

TEST_F(FlagEvents, RemovingKeepsTheOthersInOrder) {
    flag.SetFlag("a", 1);
    flag.SetFlag("b", 2);
    flag.SetFlag("c", 3);
    events.clear();
    // Zero takes the entry out of the vector and raises one change event. The neighbours close up
    // without being reordered.
    flag.SetFlag("b", 0);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(events, std::vector<std::string>{"change b"});
    events.clear();
    flag.RemoveFlag("missing");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(flag.GetFlag("b"), 0);
    // A flag that was removed comes back at the end, not in its old place.
    flag.SetFlag("b", 4);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(FlagEvents, FlagTextsInShortAndLongForm) {
    EXPECT_TRUE(flag.HasFlagFormat("gone:0"));  // an absent flag reads 0
    flag.SetFlagFormat("seen");
    EXPECT_EQ(flag.GetFlag("seen"), 1);
    EXPECT_TRUE(flag.HasFlagFormat("seen"));
    // The text is split at the colons; the part after the second one has no effect.
    flag.SetFlagFormat("step:3:ignored");
    EXPECT_EQ(flag.GetFlag("step"), 3);
    EXPECT_TRUE(flag.HasFlagFormat("step:3"));
    // A stored 3 does not satisfy 2, so the long form is no "at least" test.
    EXPECT_FALSE(flag.HasFlagFormat("step:2"));
    // Zero removes in text form too, which leaves "seen" as the one key.
    flag.SetFlagFormat("step:0");
    EXPECT_EQ(Keys(), std::vector<std::string>{"seen"});
    flag.SetFlagFormat("neg:-4");
    EXPECT_EQ(flag.GetFlag("neg"), -4);
}

TEST_F(FlagEvents, SetIfBelowRaisesOnlyLowerFlags) {
    flag.SetFlag("three", 3);
    // The short form stands for 1. Here 3 is not below 1 and stays, while the absent flag further
    // down reads 0 and is raised to 1.
    flag.SetFlagFormatIfBlow("three");
    EXPECT_EQ(flag.GetFlag("three"), 3);
    flag.SetFlagFormatIfBlow("absent");
    EXPECT_EQ(flag.GetFlag("absent"), 1);
    // With SetFlagFormat a zero would remove the flag; here 3 is not below 0, so it survives.
    flag.SetFlagFormatIfBlow("three:0");
    EXPECT_EQ(flag.GetFlag("three"), 3);
    flag.SetFlagFormatIfBlow("three:2");
    EXPECT_EQ(flag.GetFlag("three"), 3);
    flag.SetFlagFormatIfBlow("three:5");
    EXPECT_EQ(flag.GetFlag("three"), 5);
}

TEST_F(FlagEvents, AValueThatIsNoNumberIsLoggedAndIgnored) {
    FrameworkWorld world;
    flag.SetFlag("x", 2);
    // Three ways to fail: a word, an empty value, and a number beyond the 2147483647 that a 32-bit
    // int can hold. The 2 set before must outlast them all.
    flag.SetFlagFormat("x:two");
    flag.SetFlagFormat("x:");
    flag.SetFlagFormat("x:99999999999");
    EXPECT_EQ(flag.GetFlag("x"), 2);
    EXPECT_FALSE(flag.HasFlagFormat("x:two"));
    EXPECT_TRUE(world.h.log.Contains("flag text 'x:two'"));
}

TEST(FlagWithoutStore, ReadsZeroAndChangesNothing) {
    std::vector<std::string> changes;
    auto listener = [&changes](std::string n) { changes.push_back(n); };
    // The address of changes identifies this listener for the removal at the end, which must come
    // before the local vector goes out of scope.
    Flag::_OnFlagChange += {&changes, listener};
    Flag flag;
    flag.SetFlag("a", 3);
    flag.SetFlagFormat("b");
    flag.RemoveFlag("a");
    EXPECT_EQ(flag.GetFlag("a"), 0);
    EXPECT_FALSE(flag.HasFlagFormat("b"));
    // Without a store a flag reads 0, just as an absent one does, so asking for 0 succeeds.
    EXPECT_TRUE(flag.HasFlagFormat("b:0"));
    EXPECT_TRUE(changes.empty());
    Flag::_OnFlagChange -= {&changes, listener};
}

TEST(FlagStringTest, TextsAreSetOverwrittenAndRemovedByEmptyValues) {
    struct TextStore : QXPackage::IFlagString {
        std::vector<QXPackage::FlagStringEntity> array;
        std::vector<QXPackage::FlagStringEntity>& FlagArray() override { return array; }
    };
    auto store = std::make_shared<TextStore>();
    QXPackage::FlagString flags(store);
    EXPECT_EQ(flags.GetFlag("name"), "");
    flags.SetFlag("name", "Ari");
    flags.SetFlag("ship", "Warden");
    // Overwriting replaces the text in place: the store still holds two entries afterwards.
    flags.SetFlag("name", "Bex");
    EXPECT_EQ(flags.GetFlag("name"), "Bex");
    EXPECT_EQ(store->array.size(), 2u);
    flags.SetFlag("name", "");
    EXPECT_EQ(store->array.size(), 1u);
    EXPECT_EQ(store->array[0].key, "ship");
    // A FlagString without a store reads as empty, although "ship" is still in the other one's
    // store.
    EXPECT_EQ(QXPackage::FlagString().GetFlag("ship"), "");
}

TEST(FlagTestComponent, SetsNumberedFlagsEveryTwoSecondsAfterOne) {
    FrameworkWorld world;
    auto* test = engine::SceneObject::Create("flags")->AddComponent<QXPackage::FlagTest>();
    world.h.StepSeconds(0.9f);
    ASSERT_NE(test->flag(), nullptr);
    world.h.StepSeconds(0.2f);  // "a0" set to 0: nothing stored
    EXPECT_TRUE(test->flags().empty());
    // The clock now stands at 0.9 + 0.2 + 4.0 = 5.1 s. The ticks at 3 s and 5 s have stored a1 = 1
    // and a2 = 2, and the next is not due before 7 s.
    world.h.StepSeconds(4.0f);  // at 3 s and 5 s
    ASSERT_EQ(test->flags().size(), 2u);
    EXPECT_EQ(test->flags()[0].key, "a1");
    EXPECT_EQ(test->flags()[1].value, 2);
}

}  // namespace fwtest
