// Methods found by name and exact parameter types, called with boxed values.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/Harness.h"

namespace tests_reflect {
// Registers a small component and an enum with the reflection registry, then uses them through
// their registered names alone. One test looks up methods by name and parameter type names,
// invokes them with boxed arguments and unboxes the results; the other adds the component to an
// object from its type info. The calls in the first test build on each other, since they share one
// instance and its counter.
enum class Mode { Story = 0, Stage = 1 };

class Turns : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.Turns";
    int turn = 0;
    void Advance(int by) { turn += by; }
    // Leaves a mark no integer call in the test would: if the wrong overload ran, turn would be -1
    // instead of 3.
    void Advance(float) { turn = -1; }
    std::string Label() const { return "turn " + std::to_string(turn); }
    static Mode CurrentMode() { return Mode::Stage; }
    static bool IsEven(int v) { return v % 2 == 0; }
};
}  // namespace tests_reflect

ENGINE_ENUM_NAME(tests_reflect::Mode, "tests.Mode");

ENGINE_REFLECT(tests_reflect::Turns) {
    using T = tests_reflect::Turns;
    // The cast picks one overload, as the bare address of an overloaded method is ambiguous. Both
    // are filed under one name and told apart by parameter type.
    type.Method("Advance", static_cast<void (T::*)(int)>(&T::Advance));
    type.Method("Advance", static_cast<void (T::*)(float)>(&T::Advance));
    type.Method("Label", &T::Label);
    type.StaticMethod("CurrentMode", &T::CurrentMode);
    type.StaticMethod("IsEven", &T::IsEven);
}

TEST(TypeRegistry, MethodsMatchExactParameterTypes) {
    engine::testing::Harness h;
    auto* t = engine::SceneObject::Create("t")->AddComponent<tests_reflect::Turns>();
    const engine::TypeInfo* info = engine::TypeRegistry::Find("tests.Turns");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(engine::TypeRegistry::Of(*t), info);

    const auto* byInt = info->FindMethod("Advance", {"System.Int32"});
    ASSERT_NE(byInt, nullptr);
    std::vector<engine::Variant> args{engine::Variant::From(3)};
    byInt->Invoke(t, args);
    EXPECT_EQ(t->turn, 3);
    // A known name with a parameter type that fits neither overload gives null rather than the
    // closest match.
    EXPECT_EQ(info->FindMethod("Advance", {"System.String"}), nullptr);
    EXPECT_EQ(info->FindMethods("Advance").size(), 2u);

    std::vector<engine::Variant> none;
    // Reads the 3 that the Advance call above left in the instance.
    auto label = info->FindMethod("Label", {})->Invoke(t, none);
    EXPECT_EQ(label.typeName(), "System.String");
    EXPECT_EQ(label.AsString(), "turn 3");

    const auto* mode = info->FindMethod("CurrentMode", {});
    ASSERT_TRUE(mode && mode->isStatic);
    // Static methods need no instance, so null is passed.
    auto m = mode->Invoke(nullptr, none);
    EXPECT_EQ(m.typeName(), "tests.Mode");
    // A boxed enum keeps its registered type name, yet reads as its underlying number: Stage is 1.
    EXPECT_EQ(m.AsInt(), 1);
    std::vector<engine::Variant> four{engine::Variant::From(4)};
    EXPECT_TRUE(info->FindMethod("IsEven", {"System.Int32"})->Invoke(nullptr, four).AsBool());
}

TEST(TypeRegistry, ComponentsAreAddableByName) {
    engine::testing::Harness h;
    auto* o = engine::SceneObject::Create("x");
    auto* c = o->AddComponent(*engine::TypeRegistry::Find("tests.Turns"));
    // AddComponent by type info returns a general component pointer, so the cast proves the real
    // type was built.
    EXPECT_NE(dynamic_cast<tests_reflect::Turns*>(c), nullptr);
    EXPECT_EQ(engine::TypeRegistry::Find("tests.Nothing"), nullptr);
}
