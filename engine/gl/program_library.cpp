/*
 * Compiles the programs listed by ShaderSources and keeps them in a map by name. Find's pointer
 * goes into that map, so it lasts no longer than the library's entry does.
 */
#include "engine/gl/program_library.h"

#include "engine/gl/shader_sources.h"

namespace engine::gl {

Result<ProgramLibrary> ProgramLibrary::Build(ShaderDialect dialect) {
    ProgramLibrary library;
    for (const ShaderSource& source : ShaderSources()) {
        auto program = ShaderProgram::Build(source, dialect);
        if (!program) return Error{program.error()};
        library.programs_.emplace(source.name, std::move(program).value());
    }
    return library;
}

const ShaderProgram* ProgramLibrary::Find(std::string_view name) const {
    // The map's transparent comparison takes the view without building a string.
    const auto found = programs_.find(name);
    return found != programs_.end() ? &found->second : nullptr;
}

}  // namespace engine::gl
