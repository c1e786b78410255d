/*
 * Looks up a material's values in layers: its own sheet first, then the defaults of its shader,
 * then a zero for the kind. The shader is found by name and its pointer renewed whenever the name
 * changes, so the two stay in step. Texture tiling is an ordinary vector stored under a derived
 * name.
 */
#include "engine/render/material.h"

#include "engine/render/builtin_shaders.h"

namespace engine::render {
namespace {

// "_MainTex" gives "_MainTex_ST".
std::string TilingName(const PropertyId& texture) {
    return texture.name() + "_ST";
}
}  // namespace

// The lookup uses the member shaderName_, since the parameter has been moved from. This relies on
// shaderName_ being declared before shader_.
Material::Material(std::string shaderName, std::string name)
    : name_(std::move(name)),
      shaderName_(std::move(shaderName)),
      shader_(FindShader(shaderName_)) {}

// The material's own values stay; only the defaults behind them change.
void Material::SetShader(std::string shaderName) {
    shaderName_ = std::move(shaderName);
    shader_ = FindShader(shaderName_);
}

void Material::SetTextureScaleOffset(const PropertyId& texture, const Vector4& scaleOffset) {
    own_.SetVector(TilingName(texture), scaleOffset);
}

float Material::GetFloat(const PropertyId& id) const {
    if (auto value = own_.FindFloat(id)) return *value;
    if (shader_ != nullptr) {
        if (auto value = shader_->defaults().FindFloat(id)) return *value;
    }
    return 0.0f;
}

Color Material::GetColor(const PropertyId& id) const {
    if (auto value = own_.FindColor(id)) return *value;
    if (shader_ != nullptr) {
        if (auto value = shader_->defaults().FindColor(id)) return *value;
    }
    return Color{0, 0, 0, 0};
}

Vector4 Material::GetVector(const PropertyId& id) const {
    if (auto value = own_.FindVector(id)) return *value;
    if (shader_ != nullptr) {
        if (auto value = shader_->defaults().FindVector(id)) return *value;
    }
    return Vector4{0.0f};
}

std::string Material::GetTexture(const PropertyId& id) const {
    if (auto value = own_.FindTexture(id)) return *value;
    if (shader_ != nullptr) {
        if (auto value = shader_->defaults().FindTexture(id)) return *value;
    }
    return {};
}

Vector4 Material::GetTextureScaleOffset(const PropertyId& texture) const {
    const PropertyId tiling = TilingName(texture);
    // Asking first matters: GetVector would answer zero for an unknown name, and a tiling of zero
    // would stretch one texel over everything.
    return HasProperty(tiling) ? GetVector(tiling) : kUnitTiling;
}

bool Material::HasProperty(const PropertyId& id) const {
    return own_.Has(id) || (shader_ != nullptr && shader_->Declares(id));
}

// The copy has its own values but points at the same shader. Instantiating a copy adds the suffix
// again.
std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

}  // namespace engine::render
