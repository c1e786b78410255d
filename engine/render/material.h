#pragma once

#include <memory>
#include <string>

#include "engine/render/property_sheet.h"
#include "engine/render/shader.h"

namespace engine::render {

// A shader and the values it draws with. Getters read the material's own value, else the
// shader's declared default, else the kind's zero (0, transparent black, zero vector, no
// texture), so a material made from a bare shader name already draws sensibly.
//
// Materials are shared: many renderers point at one. A renderer that needs values of its own
// instantiates a copy (see Renderer::material) or overrides per draw with a property block.
class Material {
public:
    explicit Material(std::string shaderName, std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shaderName() const { return shaderName_; }
    // Null when no built-in shader has the name; the material then has no defaults.
    const Shader* shader() const { return shader_; }
    void SetShader(std::string shaderName);

    void SetFloat(const PropertyId& id, float value) { own_.SetFloat(id, value); }
    void SetColor(const PropertyId& id, const Color& value) { own_.SetColor(id, value); }
    void SetVector(const PropertyId& id, const Vector4& value) { own_.SetVector(id, value); }
    void SetTexture(const PropertyId& id, std::string textureName) {
        own_.SetTexture(id, std::move(textureName));
    }
    void Set(const PropertyId& id, PropertyValue value) { own_.Set(id, std::move(value)); }
    // Tiling in xy, offset in zw, kept under the texture's name + "_ST".
    static constexpr Vector4 kUnitTiling{1, 1, 0, 0};
    void SetTextureScaleOffset(const PropertyId& texture, const Vector4& scaleOffset);

    float GetFloat(const PropertyId& id) const;
    Color GetColor(const PropertyId& id) const;
    Vector4 GetVector(const PropertyId& id) const;
    std::string GetTexture(const PropertyId& id) const;
    Vector4 GetTextureScaleOffset(const PropertyId& texture) const;

    // Set here or declared by the shader.
    bool HasProperty(const PropertyId& id) const;
    // Only the values set on this material, in the order they were first set.
    const PropertySheet& properties() const { return own_; }
    // Takes every value other holds; the shader stays.
    void CopyPropertiesFrom(const Material& other) { own_.SetAll(other.own_); }

    // A copy with the same shader and values, named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

private:
    std::string name_;
    std::string shaderName_;
    const Shader* shader_ = nullptr;
    PropertySheet own_;
};

}  // namespace engine::render
