/*
 * Checks values that tell their listeners about assignments. A listener is an object with a member
 * function; adding it calls it at once with the current value, and SetValue or Raise calls the
 * registered ones in the order they were added. The double variant has a static switch that holds
 * back some of these calls. The remaining tests cover copying without listeners, the names used in
 * saved records and the starting values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DeepCopy.h"
#include "framework/ObservableBool.h"
#include "framework/ObservableDouble.h"
#include "framework/ObservableFloat.h"
#include "framework/ObservableInt.h"
#include "framework/ObservableLong.h"
#include "framework/ObservableString.h"
#include "framework/ObservableVector2.h"

namespace {

using QXPackage::ObservableDouble;
using QXPackage::ObservableInt;

// Writes each call as "name=value" into a log it does not own, so several listeners can share one
// log and their order is visible. The log must outlive the listener.
struct Seen {
    std::string name;
    std::vector<std::string>* log;
    void OnInt(int v) { log->push_back(name + "=" + std::to_string(v)); }
    // The cast cuts off decimals, so 5.0 is logged as "a=5" and not in the longer form
    // std::to_string gives a double.
    void OnDouble(double v) { log->push_back(name + "=" + std::to_string(int(v))); }
};

TEST(Observable, ANewListenerIsCalledOnceWithTheCurrentValue) {
    std::vector<std::string> log;
    Seen a{"a", &log};
    ObservableInt v(7);
    v += {&a, &Seen::OnInt};
    EXPECT_EQ(log, std::vector<std::string>{"a=7"});
    // The same object and method a second time brings no further call, so the log stays at one
    // entry.
    v += {&a, &Seen::OnInt};
    EXPECT_EQ(log.size(), 1u);
}

TEST(Observable, EveryAssignmentNotifiesAlsoWithoutAChange) {
    std::vector<std::string> log;
    Seen a{"a", &log}, b{"b", &log};
    ObservableInt v(7);
    v += {&a, &Seen::OnInt};
    v += {&b, &Seen::OnInt};
    // Adding a listener already logs a call; clearing here leaves only what the assignment causes.
    log.clear();
    v.SetValue(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a=7", "b=7"}));
    EXPECT_EQ(v.Value(), 7);
}

TEST(Observable, AddingAFourthCallsOnlyItAndRaiseCallsAll) {
    std::vector<std::string> log;
    Seen a{"a", &log}, b{"b", &log}, c{"c", &log}, d{"d", &log};
    ObservableInt v(3);
    v += {&a, &Seen::OnInt};
    v += {&b, &Seen::OnInt};
    v += {&c, &Seen::OnInt};
    log.clear();
    v += {&d, &Seen::OnInt};
    EXPECT_EQ(log, std::vector<std::string>{"d=3"});
    log.clear();
    v.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a=3", "b=3", "c=3", "d=3"}));
    // Removal matches on object and method together, and the others keep their order.
    v -= {&b, &Seen::OnInt};
    log.clear();
    v.SetValue(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a=4", "c=4", "d=4"}));
}

TEST(Observable, TheDoubleSwitchSilencesAssignmentsAndNewListenersButNotRaise) {
    std::vector<std::string> log;
    Seen a{"a", &log}, b{"b", &log};
    ObservableDouble v(1);
    v += {&a, &Seen::OnDouble};
    log.clear();
    // The switch is static and applies to all doubles, so it has to be set back to false or later
    // tests would lose their calls.
    ObservableDouble::_BlockEventRaise = true;
    v.SetValue(5);
    v += {&b, &Seen::OnDouble};
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(v.Value(), 5);
    // The blocked listener b was not called, but it is registered, which is why the Raise below
    // reaches it.
    EXPECT_EQ(v.ListnerCount(), 2);
    v.Raise();
    ObservableDouble::_BlockEventRaise = false;
    EXPECT_EQ(log, (std::vector<std::string>{"a=5", "b=5"}));
    // Other observables are not affected by the switch.
    ObservableDouble::_BlockEventRaise = true;
    ObservableInt i(2);
    i += {&a, &Seen::OnInt};
    ObservableDouble::_BlockEventRaise = false;
    EXPECT_EQ(log.back(), "a=2");
}

struct Balances {
    ObservableDouble _coin;
    QXPackage::ObservableString _name;
    QXPackage::ObservableVector2 _pos;
    template <class V>
    void Fields(V& v) {
        v("_coin", _coin);
        v("_name", _name);
        v("_pos", _pos);
    }
};

// The source comes first and the target second. The listener belongs to the running program and
// not to the data, so the copy starts with a count of 0 while the source's values arrive
// unchanged.
TEST(Observable, ACopiedRecordKeepsValuesAndLosesListeners) {
    std::vector<std::string> log;
    Seen a{"a", &log};
    Balances saved;
    saved._coin.SetValue(120.5);
    saved._name.SetValue("pilot");
    saved._pos.SetValue({1.5f, -2});
    saved._coin += {&a, &Seen::OnDouble};
    Balances loaded;
    QXPackage::DeepCopy::Into(saved, loaded);
    EXPECT_EQ(loaded._coin.Value(), 120.5);
    EXPECT_EQ(loaded._name.Value(), "pilot");
    EXPECT_EQ(loaded._pos.Value(), glm::vec2(1.5f, -2));
    EXPECT_EQ(loaded._coin.ListnerCount(), 0);
}

// The save file writes each observable as a record of its class with the single member "_value".
struct Names {
    std::vector<std::string> names;
    template <class F>
    void operator()(std::string_view name, F&) {
        names.emplace_back(name);
    }
};

// Runs Fields on a default object with a visitor that keeps the names and ignores the values,
// which shows the member names without writing a file.
template <class T>
std::vector<std::string> MembersOf() {
    T t;
    Names n;
    t.Fields(n);
    return n.names;
}

TEST(Observable, SavedRecordsCarryTheirClassAndMemberNames) {
    // The names are spelled out as plain text so that renaming a class or its member in the code
    // fails here instead of quietly changing the saved form.
    const std::vector<std::string> value{"_value"};
    EXPECT_EQ(QXPackage::ObservableInt::ClassName, "QXPackage.ObservableInt");
    EXPECT_EQ(QXPackage::ObservableLong::ClassName, "QXPackage.ObservableLong");
    EXPECT_EQ(QXPackage::ObservableDouble::ClassName, "QXPackage.ObservableDouble");
    EXPECT_EQ(QXPackage::ObservableBool::ClassName, "QXPackage.ObservableBool");
    EXPECT_EQ(QXPackage::ObservableFloat::ClassName, "QXPackage.ObservableFloat");
    EXPECT_EQ(QXPackage::ObservableString::ClassName, "QXPackage.ObservableString");
    EXPECT_EQ(QXPackage::ObservableVector2::ClassName, "QXPackage.ObservableVector2");
    EXPECT_EQ(MembersOf<QXPackage::ObservableInt>(), value);
    EXPECT_EQ(MembersOf<QXPackage::ObservableLong>(), value);
    EXPECT_EQ(MembersOf<QXPackage::ObservableDouble>(), value);
    EXPECT_EQ(MembersOf<QXPackage::ObservableBool>(), value);
    EXPECT_EQ(MembersOf<QXPackage::ObservableFloat>(), value);
    EXPECT_EQ(MembersOf<QXPackage::ObservableString>(), value);
    EXPECT_EQ(MembersOf<QXPackage::ObservableVector2>(), value);
}

TEST(Observable, ValuesStartAtTheirTypesDefault) {
    EXPECT_EQ(QXPackage::ObservableBool().Value(), false);
    EXPECT_EQ(QXPackage::ObservableLong().Value(), 0);
    EXPECT_EQ(QXPackage::ObservableFloat().Value(), 0.0f);
    EXPECT_EQ(QXPackage::ObservableString().Value(), "");
    EXPECT_EQ(QXPackage::ObservableVector2().Value(), glm::vec2(0, 0));
}

}  // namespace
