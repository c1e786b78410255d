/*
 * Checks the two ways to name a type: TypeName keeps the namespaces and joins them with dots,
 * while ClassName takes a typeid and drops the namespaces in front of the class.
 */
#include "engine/core/type_name.h"

#include <gtest/gtest.h>

namespace engine {
struct InEngine {};
}  // namespace engine
namespace outer::inner {
struct Deep {};
}  // namespace outer::inner
struct Global {};

TEST(TypeNameTest, JoinsNamespacesWithDots) {
    EXPECT_EQ(engine::TypeName<engine::InEngine>(), "engine.InEngine");
    EXPECT_EQ(engine::TypeName<outer::inner::Deep>(), "outer.inner.Deep");
    EXPECT_EQ(engine::TypeName<Global>(), "Global");
}

namespace outer::inner {
struct Base {
    // Makes Base polymorphic, so typeid on a Base reference finds the real class.
    virtual ~Base() = default;
};
struct Derived : Base {};
template <class T>
struct Holder : Base {};
}  // namespace outer::inner
struct GlobalDerived : outer::inner::Base {};

TEST(TypeNameTest, ClassNameIsTheDynamicTypeWithoutNamespaces) {
    const outer::inner::Derived derived;
    const outer::inner::Holder<outer::inner::Deep> holder;
    const GlobalDerived global;
    const outer::inner::Base* objects[] = {&derived, &holder, &global};
    // Only the outer name loses its namespaces; a template argument keeps its own.
    const std::string expected[] = {"Derived", "Holder<outer::inner::Deep>", "GlobalDerived"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine::ClassName(typeid(*objects[i])), expected[i]);
}
