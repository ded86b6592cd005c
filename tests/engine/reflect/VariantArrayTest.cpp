// Arrays through reflection: a method taking a list finds its parameter by the
// array type name and receives the boxed elements converted to its element type.
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"

namespace {

// Registers two static methods that take integer lists and calls them through reflection with
// boxed arrays. One returns a plain number, the other a list of a different element type, so
// conversion is checked on the way in and boxing on the way out.
struct ArrayTaker {
    static constexpr std::string_view ClassName = "Test.ArrayTaker";
    static int Sum(const std::vector<int>& values) {
        int s = 0;
        for (int v : values) s += v;
        return s;
    }
    static std::vector<float> Halves(std::vector<int> values) {
        std::vector<float> out;
        for (int v : values) out.push_back(v / 2.0f);
        return out;
    }
};

}  // namespace

ENGINE_REFLECT(ArrayTaker) {
    type.StaticMethod("Sum", &ArrayTaker::Sum);
    type.StaticMethod("Halves", &ArrayTaker::Halves);
}

namespace {

TEST(VariantArray, UntypedElementsReachTheMethodAsItsElementType) {
    const engine::TypeInfo* t = engine::TypeRegistry::Find("Test.ArrayTaker");
    ASSERT_TRUE(t);
    const engine::MethodInfo* sum = t->FindMethod("Sum", {"System.Int32[]"});
    ASSERT_TRUE(sum);
    // The array is declared with a general element type and holds an int, a double and a 64-bit
    // integer. Each must become an int before Sum runs: 1 + 2 + 3 = 6.
    std::vector<engine::Variant> args{engine::Variant::FromArray(
        "System.Object",
        {engine::Variant::From(1), engine::Variant::From(2.0), engine::Variant::From(int64_t(3))})};
    EXPECT_EQ(sum->Invoke(nullptr, args).AsInt(), 6);

    const engine::MethodInfo* halves = t->FindMethod("Halves", {"System.Int32[]"});
    ASSERT_TRUE(halves);
    std::vector<engine::Variant> one{engine::Variant::From(std::vector<int>{1, 4})};
    engine::Variant r = halves->Invoke(nullptr, one);
    // The result takes its type name from the returned float list, not from the integer argument.
    EXPECT_EQ(r.typeName(), "System.Single[]");
    EXPECT_EQ(r.Get<std::vector<float>>(), (std::vector<float>{0.5f, 2.0f}));
    // A boxed single value is not treated as an array of one; asking for its array gives null.
    EXPECT_EQ(engine::Variant::From(3).AsArray(), nullptr);
}

}  // namespace
