// The frame's scene walks find what FindObjectsOfType finds, in the same order:
// subclasses, inactive objects, disabled behaviours and components waiting for
// destruction, with the class answers kept per kind asked for.
#include "engine/core/ComponentScan.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/Harness.h"

namespace {

class Base : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.ScanBase";
};
class Derived : public Base {
public:
    static constexpr std::string_view ClassName = "tests.ScanDerived";
};
class Other : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.ScanOther";
};
class Plain : public engine::Component {
public:
    static constexpr std::string_view ClassName = "tests.ScanPlain";
};

}  // namespace

ENGINE_REFLECT(Base) {}
ENGINE_REFLECT(Derived) {}
ENGINE_REFLECT(Other) {}
ENGINE_REFLECT(Plain) {}

namespace {

template <class T>
void ExpectSameAsFind(bool includeInactive) {
    EXPECT_EQ(engine::ComponentScan::Find<T>(includeInactive), engine::FindObjectsOfType<T>(includeInactive))
        << typeid(T).name() << (includeInactive ? " with inactive" : "");
}

TEST(ComponentScan, FindsWhatTheSceneSearchFindsForEveryKindAndState) {
    engine::testing::Harness h;
    auto* a = engine::SceneObject::Create("a");
    a->AddComponent<Derived>();
    a->AddComponent<Other>();
    a->AddComponent<Plain>();
    auto* b = engine::SceneObject::Create("b", a->transform());
    b->AddComponent<Base>();
    b->AddComponent<Derived>()->setEnabled(false);
    auto* off = engine::SceneObject::Create("off");
    off->AddComponent<Derived>();
    off->AddComponent<Plain>();
    off->SetActive(false);
    auto* leaving = engine::SceneObject::Create("leaving");
    auto* gone = leaving->AddComponent<Derived>();
    leaving->AddComponent<Base>();
    h.Step();
    engine::Destroy(gone);  // waits for the end of the frame
    for (bool inactive : {false, true}) {
        // Asked in this order, so that an answer kept for one kind would show in the next.
        ExpectSameAsFind<Derived>(inactive);
        ExpectSameAsFind<Base>(inactive);
        ExpectSameAsFind<Other>(inactive);
        ExpectSameAsFind<Plain>(inactive);
        ExpectSameAsFind<engine::Behaviour>(inactive);
    }
    EXPECT_EQ(engine::ComponentScan::Find<Base>().size(), 3u) << "a's Derived, b's Base, leaving's Base";
}

}  // namespace
