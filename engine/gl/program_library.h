#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/gl/shader_program.h"

namespace engine::gl {

// Every program of ShaderSources built for one dialect, found by name.
class ProgramLibrary {
public:
    // Fails at the first program that does not build, with that program's message.
    static Result<ProgramLibrary> Build(ShaderDialect dialect);

    // Null for a name no program has.
    const ShaderProgram* Find(std::string_view name) const;

private:
    std::map<std::string, ShaderProgram, std::less<>> programs_;
};

}  // namespace engine::gl
