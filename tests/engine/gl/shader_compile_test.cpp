/*
 * Builds the engine's shader programs on a real GL driver in both GLSL dialects, and checks how a
 * failed build is reported and what text is put before a shader's source. The builds need a
 * context from the GlTest fixture, while the version test only compares strings and runs without
 * one.
 */
#include <epoxy/gl.h>

#include "engine/gl/program_library.h"
#include "engine/gl/shader_sources.h"
#include "gl_test_context.h"

namespace engine::gl {
namespace {

using testing::GlTest;

class GlShaderCompileTest : public GlTest, public ::testing::WithParamInterface<ShaderDialect> {};

TEST_P(GlShaderCompileTest, EveryProgramBuildsInTheDialect) {
    // A desktop driver accepts ES 3.00 sources only with this extension, so its absence skips the
    // case rather than failing it.
    if (GetParam() == ShaderDialect::Es300 && !epoxy_has_gl_extension("GL_ARB_ES3_compatibility")) {
        GTEST_SKIP() << "this driver cannot compile GLSL ES 3.00 in a desktop context";
    }
    const auto library = ProgramLibrary::Build(GetParam());
    ASSERT_TRUE(library) << library.error();
    // Walks the source list itself, so a newly listed shader is covered without a change here.
    for (const ShaderSource& source : ShaderSources()) {
        const ShaderProgram* program = library.value().Find(source.name);
        ASSERT_NE(program, nullptr) << source.name;
        // GL never gives out 0 as the name of a program.
        EXPECT_NE(program->id(), 0u) << source.name;
    }
}

INSTANTIATE_TEST_SUITE_P(GlDialects, GlShaderCompileTest,
                         ::testing::Values(ShaderDialect::Desktop330, ShaderDialect::Es300));

TEST_F(GlTest, ABrokenShaderIsReportedByNameStageAndDriverLog) {
    // The vertex stage is valid, so the error can only come from the fragment stage, whose
    // undeclared name the driver's log is expected to quote.
    const ShaderSource broken{"Broken", "void main() { gl_Position = vec4(1.0); }",
                              "out vec4 c; void main() { c = undefinedThing; }", ""};
    const auto program = ShaderProgram::Build(broken, ShaderDialect::Desktop330);
    ASSERT_FALSE(program);
    EXPECT_THAT(program.error(), ::testing::HasSubstr("'Broken' (GLSL 3.30)"));
    EXPECT_THAT(program.error(), ::testing::HasSubstr("fragment stage"));
    EXPECT_THAT(program.error(), ::testing::HasSubstr("undefinedThing"));
}

TEST(GlShaderVersionTest, EachDialectGetsItsOwnPrefixBeforeTheSharedText) {
    // Searching backwards from position 0 can only match at the very start, so 0 means the text
    // begins with this prefix. GLSL wants the version line before all else.
    EXPECT_EQ(WithVersion(ShaderDialect::Desktop330, "#define A\n", "body")
                  .rfind("#version 330 core\n#define A\n", 0),
              0u);
    const std::string es = WithVersion(ShaderDialect::Es300, "", "body");
    EXPECT_EQ(es.rfind("#version 300 es\nprecision highp float;", 0), 0u);
    EXPECT_EQ(es.substr(es.size() - 4), "body");
}

}  // namespace
}  // namespace engine::gl
