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
