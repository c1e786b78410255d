#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/math/math.h"

namespace engine::gl {

// Our shaders are written once without a version line; each target gets its own prefix, so
// the desktop build and a phone compile the same text.
enum class ShaderDialect { Desktop330, Es300 };

std::string WithVersion(ShaderDialect dialect, std::string_view defines, std::string_view body);

struct ShaderSource {
    std::string name;
    std::string_view vertex;
    std::string_view fragment;
    std::string defines;  // "#define ..." lines picking a variant of a shared text
};

// A linked vertex + fragment program. Vertex inputs are bound by layout location; uniforms
// are looked up by name once and remembered.
class ShaderProgram {
public:
    // Fails naming the shader, the stage and the dialect, with the driver's own log.
    static Result<ShaderProgram> Build(const ShaderSource& source, ShaderDialect dialect);
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;

    const std::string& name() const { return name_; }
    unsigned id() const { return program_; }
    void Use() const;

    // -1 when the program has no such uniform (the driver may drop unused ones).
    int Location(std::string_view uniform) const;
    void SetInt(std::string_view uniform, int value) const;
    void SetFloat(std::string_view uniform, float value) const;
    void SetVector(std::string_view uniform, const Vector4& value) const;
    void SetVector(std::string_view uniform, const Vector3& value) const;
    void SetVector(std::string_view uniform, const Vector2& value) const;
    void SetMatrix(std::string_view uniform, const Matrix4& value) const;

private:
    std::string name_;
    unsigned program_ = 0;
    mutable std::map<std::string, int, std::less<>> locations_;
};

}  // namespace engine::gl
