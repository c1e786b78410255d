/*
 * Builds a GL program from a ShaderSource and sets its uniforms by name. Build puts the dialect's
 * header before each stage, compiles and links them, and hands back a movable owner of the program
 * or an Error with GL's log. Use must come before the setters, because they write to whichever
 * program is current; Location caches what GL answers.
 */
#include "engine/gl/shader_program.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace engine::gl {
namespace {

const char* DialectName(ShaderDialect dialect) {
    return dialect == ShaderDialect::Desktop330 ? "GLSL 3.30" : "GLSL ES 3.00";
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    // GL's length counts the closing zero, which would otherwise end up inside the error message.
    log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
    return log;
}

// On failure the log is read before the shader is deleted, and the caller gets no name to free.
Result<GLuint> CompileStage(GLenum stage, const std::string& text, const std::string& where) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    const std::string stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
    Error error{"shader " + where + ": the " + stageName +
                " stage does not compile: " + InfoLog(shader, false)};
    glDeleteShader(shader);
    return error;
}

}  // namespace

// #version has to come first in a shader, so the defines follow it. They must end with a line
// break when not empty, since #line needs a line of its own.
std::string WithVersion(ShaderDialect dialect, std::string_view defines, std::string_view body) {
    std::string text = dialect == ShaderDialect::Desktop330
                           ? "#version 330 core\n"
                           : "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             "precision highp sampler2DShadow;\n";
    text += defines;
    // Compiler messages then count from the top of the body, not from the added header.
    text += "#line 1\n";
    text += body;
    return text;
}

Result<ShaderProgram> ShaderProgram::Build(const ShaderSource& source, ShaderDialect dialect) {
    const std::string where = "'" + source.name + "' (" + DialectName(dialect) + ")";
    auto vertex =
        CompileStage(GL_VERTEX_SHADER, WithVersion(dialect, source.defines, source.vertex), where);
    if (!vertex) return Error{vertex.error()};
    auto fragment = CompileStage(GL_FRAGMENT_SHADER,
                                 WithVersion(dialect, source.defines, source.fragment), where);
    if (!fragment) {
        // The vertex stage compiled, so it has to be deleted here when the fragment stage fails.
        glDeleteShader(vertex.value());
        return Error{fragment.error()};
    }
    // From here program owns the GL name, so the return on a failed link deletes it through the
    // destructor.
    ShaderProgram program;
    program.name_ = source.name;
    program.program_ = glCreateProgram();
    glAttachShader(program.program_, vertex.value());
    glAttachShader(program.program_, fragment.value());
    glLinkProgram(program.program_);
    // Attached shaders are just marked for deletion and go away with the program.
    glDeleteShader(vertex.value());
    glDeleteShader(fragment.value());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        return Error{"shader " + where + " does not link: " + InfoLog(program.program_, true)};
    }
    return program;
}

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

// The source is left with 0, so its destructor deletes nothing and one object owns the program.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : name_(std::move(other.name_)),
      program_(std::exchange(other.program_, 0)),
      locations_(std::move(other.locations_)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        if (program_ != 0) glDeleteProgram(program_);
        name_ = std::move(other.name_);
        program_ = std::exchange(other.program_, 0);
        locations_ = std::move(other.locations_);
    }
    return *this;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Location(std::string_view uniform) const {
    if (auto found = locations_.find(uniform); found != locations_.end()) return found->second;
    const std::string key(uniform);
    const int location = glGetUniformLocation(program_, key.c_str());
    // A -1 is cached too, so a name the program lacks is asked of GL once and the setters then
    // pass over it.
    locations_.emplace(key, location);
    return location;
}

void ShaderProgram::SetInt(std::string_view uniform, int value) const {
    if (const int at = Location(uniform); at >= 0) glUniform1i(at, value);
}
void ShaderProgram::SetFloat(std::string_view uniform, float value) const {
    if (const int at = Location(uniform); at >= 0) glUniform1f(at, value);
}
void ShaderProgram::SetVector(std::string_view uniform, const Vector4& value) const {
    if (const int at = Location(uniform); at >= 0) glUniform4fv(at, 1, glm::value_ptr(value));
}
void ShaderProgram::SetVector(std::string_view uniform, const Vector3& value) const {
    if (const int at = Location(uniform); at >= 0) glUniform3fv(at, 1, glm::value_ptr(value));
}
void ShaderProgram::SetVector(std::string_view uniform, const Vector2& value) const {
    if (const int at = Location(uniform); at >= 0) glUniform2fv(at, 1, glm::value_ptr(value));
}
void ShaderProgram::SetMatrix(std::string_view uniform, const Matrix4& value) const {
    if (const int at = Location(uniform); at >= 0) {
        // glm stores matrices by columns, as GL reads them, so no transpose is asked for.
        glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
    }
}

}  // namespace engine::gl
