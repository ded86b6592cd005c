/*
 * Pins down the listener list behind QXAction: what makes two listeners the same, in what order
 * they are called, and what happens when the list changes during a raise. A listener is an owner
 * plus a method or callable, or a free function, and adding one already present has no effect.
 * Raise works on the list as it stood at the start, so changes made by a listener show up in the
 * next raise. Copying an action copies its listeners, whereas DeepCopy of a record carries the
 * values alone.
 */
#include "framework/QXAction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/DeepCopy.h"
#include "framework/ObservableInt.h"

namespace {

using QXPackage::QXAction;

// Several recorders share one log, so its contents show the order of calls across objects. The log
// is borrowed and must outlive the recorder.
struct Recorder {
    std::string name;
    std::vector<std::string>* log;
    void On(int v) { log->push_back(name + std::to_string(v)); }
    void OnNone() { log->push_back(name); }
};

// A free function has no object to carry a log, so it writes here and the test clears it first.
std::vector<int> g_free;
void FreeListener(int v) {
    g_free.push_back(v);
}

TEST(QXAction, SameBoundMethodIsAddedOnceAndRemovedOnce) {
    std::vector<std::string> log;
    Recorder a{"a", &log};
    QXAction<int> e;
    e += {&a, &Recorder::On};
    e += {&a, &Recorder::On};
    e.Raise(1);
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
    EXPECT_EQ(e.ListnerCount(), 1);
    e -= {&a, &Recorder::On};
    EXPECT_EQ(e.ListnerCount(), 0);
    e.Raise(2);
    EXPECT_EQ(log.size(), 1u);
}

TEST(QXAction, RemovingAnAbsentListenerChangesNothing) {
    std::vector<std::string> log;
    Recorder a{"a", &log}, b{"b", &log};
    QXAction<int> empty;
    empty -= {&a, &Recorder::On};
    EXPECT_EQ(empty.ListnerCount(), 0);
    empty.Raise(1);
    QXAction<int> one;
    one += {&a, &Recorder::On};
    one -= {&b, &Recorder::On};  // same method, another object: another listener
    one.Raise(1);
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
}

TEST(QXAction, RemovalKeepsOrderAndReaddingAppends) {
    std::vector<std::string> log;
    Recorder a{"a", &log}, b{"b", &log}, c{"c", &log};
    QXAction<> e;
    e += {&a, &Recorder::OnNone};
    e += {&b, &Recorder::OnNone};
    e += {&c, &Recorder::OnNone};
    e -= {&b, &Recorder::OnNone};
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    log.clear();
    // Adding again does not bring back the old place between a and c; b goes to the end.
    e += {&b, &Recorder::OnNone};
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "b"}));
}

TEST(QXAction, FreeFunctionsAndOwnedCallablesHaveIdentity) {
    g_free.clear();
    QXAction<int> e;
    e += FreeListener;
    // Both spellings give the same function pointer, so this second add is a duplicate.
    e += &FreeListener;
    int owner1 = 0, owner2 = 0;
    std::vector<int> seen;
    // The lambdas returned share one closure type, whatever the tag. Identity therefore rests on
    // the owner, and the captured tag plays no part. Raising 5 gives 1 * 100 + 5 = 105 and 2 * 100
    // + 5 = 205.
    auto make = [&seen](int tag) { return [&seen, tag](int v) { seen.push_back(tag * 100 + v); }; };
    e += {&owner1, make(1)};
    e += {&owner1, make(1)};  // same callable kind on the same owner: already there
    e += {&owner2, make(2)};
    EXPECT_EQ(e.ListnerCount(), 3);
    e.Raise(5);
    EXPECT_EQ(g_free, std::vector<int>{5});
    EXPECT_EQ(seen, (std::vector<int>{105, 205}));
    e -= FreeListener;
    EXPECT_EQ(e.ListnerCount(), 2);
}

// A listener that removes itself and adds D while a raise runs.
struct SelfRemover {
    QXAction<>* e;
    std::vector<std::string>* log;
    Recorder* d;
    void On() {
        log->push_back("self");
        *e -= {this, &SelfRemover::On};
        *e += {d, &Recorder::OnNone};
    }
};

TEST(QXAction, ARaiseCallsTheListenersPresentWhenItStarted) {
    std::vector<std::string> log;
    QXAction<> e;
    Recorder a{"a", &log}, c{"c", &log}, d{"d", &log};
    SelfRemover self{&e, &log, &d};
    // Self sits in the middle, so a raise over the live list could skip c or reach d early. The
    // first raise must do neither.
    e += {&a, &Recorder::OnNone};
    e += {&self, &SelfRemover::On};
    e += {&c, &Recorder::OnNone};
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "self", "c"}));
    log.clear();
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d"}));
}

struct Remover {
    QXAction<>* e;
    Recorder* victim;
    void On() { *e -= {victim, &Recorder::OnNone}; }
};

TEST(QXAction, AListenerRemovedDuringARaiseIsStillCalledByIt) {
    std::vector<std::string> log;
    QXAction<> e;
    Recorder b{"b", &log};
    Remover r{&e, &b};
    // Added before b, so the removal happens while b is still waiting for its turn. In the second
    // raise it removes an absent listener, which does nothing.
    e += {&r, &Remover::On};
    e += {&b, &Recorder::OnNone};
    e.Raise();
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    e.Raise();
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

struct Thrower {
    void On(int) { throw std::runtime_error("listener failed"); }
};

TEST(QXAction, AThrowingListenerEndsTheRaise) {
    std::vector<std::string> log;
    Recorder a{"a", &log}, c{"c", &log};
    Thrower t;
    QXAction<int> e;
    e += {&a, &Recorder::On};
    e += {&t, &Thrower::On};
    e += {&c, &Recorder::On};
    // The exception reaches the caller of Raise, and c, which comes after the thrower, is not
    // called.
    EXPECT_THROW(e.Raise(1), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
}

// Fields names _count and plain but leaves out _onChange, so a field-by-field copy never sees that
// action. Plain C++ copying still takes it along.
struct Holder {
    QXAction<int> _onChange;
    QXPackage::ObservableInt _count;
    int plain = 0;
    template <class V>
    void Fields(V& v) {
        v("_count", _count);
        v("plain", plain);
    }
};

TEST(QXAction, ACopiedHolderKeepsItsOwnList) {
    std::vector<std::string> log;
    Recorder a{"a", &log}, b{"b", &log};
    Holder original;
    original._onChange += {&a, &Recorder::On};
    // The copy starts with a as a listener; from here on the two lists change separately.
    Holder copy = original;
    copy._onChange += {&b, &Recorder::On};
    original._onChange.Raise(1);
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
    log.clear();
    copy._onChange.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
    // The original is unaffected when the copy removes a listener too.
    copy._onChange -= {&a, &Recorder::On};
    log.clear();
    original._onChange.Raise(3);
    EXPECT_EQ(log, std::vector<std::string>{"a3"});
}

TEST(QXAction, ADeepCopyOfARecordHasNoListeners) {
    std::vector<std::string> log;
    Recorder a{"a", &log};
    Holder original;
    original._count.SetValue(4);
    original.plain = 9;
    original._count += {&a, &Recorder::On};
    // Cleared after subscribing, so that any entry found later can only come from the copy.
    log.clear();
    Holder copy;
    QXPackage::DeepCopy::Into(original, copy);
    EXPECT_EQ(copy._count.Value(), 4);
    EXPECT_EQ(copy.plain, 9);
    EXPECT_EQ(copy._count.ListnerCount(), 0);
    copy._count.Raise();
    EXPECT_TRUE(log.empty());
}

struct Args {
    std::vector<std::string> seen;
    // Takes the string by const reference although the action declares it by value: a listener's
    // signature need not match exactly.
    void On2(int a, const std::string& b) { seen.push_back(std::to_string(a) + b); }
    void On4(int a, float b, std::string c, bool d) {
        seen.push_back(std::to_string(a) + std::to_string(int(b)) + c + (d ? "T" : "F"));
    }
};

TEST(QXAction, TheWiderFormsPassTheirArgumentsInOrder) {
    Args r;
    QXAction<int, std::string> two;
    two += {&r, &Args::On2};
    two.Raise(7, "x");
    QXAction<int, float, std::string, bool> four;
    four += {&r, &Args::On4};
    // The float is cut to an int before printing, so the parts 1, 2, z and T join to "12zT".
    four.Raise(1, 2.0f, "z", true);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"7x", "12zT"}));
}

}  // namespace
