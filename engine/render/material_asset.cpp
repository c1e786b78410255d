/*
 * Builds a Material from its JSON body. Load resolves the shader first, because ReadProperty needs
 * its declared defaults to decide which kind each written value must be. Values are then set one
 * by one on the new material, and the first bad member ends the load with an error that carries
 * its path.
 */
#include "engine/render/material_asset.h"

#include <string>

#include "engine/json/json_value.h"
#include "engine/render/asset_members.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"

namespace engine::render {
namespace {

using detail::Member;
using detail::MemberError;
using Json = nlohmann::ordered_json;

std::string ShaderNames() {
    std::string names;
    for (const Shader& shader : BuiltinShaders()) {
        // The separator goes before every name but the first, so the list has no trailing comma.
        names += (names.empty() ? "" : ", ") + shader.name();
    }
    return names;
}

// Worded to finish the sentence "shader ... takes ... here" in ReadProperty's refusal.
const char* KindName(PropertyType type) {
    switch (type) {
        case PropertyType::Float: return "a number";
        case PropertyType::Color: return "a colour [r, g, b, a]";
        case PropertyType::Vector: return "a vector [x, y, z, w]";
        case PropertyType::Texture: return "a texture name";
    }
    return "a value";
}

// Reads into a fresh T and wraps it, so the stored kind follows from the template argument alone.
template <class T>
Result<PropertyValue> ReadAs(const Json& value, const std::string& path) {
    T read{};
    if (auto outcome = json::ReadInto(value, read, path); !outcome) return Error{outcome.error()};
    return PropertyValue(read);
}

// The value as the shader wants it, when the written form fits the declared kind.
Result<PropertyValue> ReadProperty(const Json& value, const Shader& shader, const std::string& name,
                                   const std::string& path) {
    // Null when the shader does not declare the name.
    const PropertyValue* declared = shader.defaults().Find(name);
    // An undeclared name takes any kind; a declared one only its own.
    const auto takes = [&](PropertyType kind) {
        return declared == nullptr || TypeOf(*declared) == kind;
    };
    // Reads through `declared`, so it may be called only after takes() has said no, which cannot
    // happen when that pointer is null.
    const auto refuse = [&] {
        return MemberError(
            path, "shader '" + shader.name() + "' takes " + KindName(TypeOf(*declared)) + " here");
    };
    // Whole numbers count too: 1 and 1.0 both become a float.
    if (value.is_number()) {
        if (!takes(PropertyType::Float)) return refuse();
        return PropertyValue(value.get<float>());
    }
    if (value.is_string()) {
        if (!takes(PropertyType::Texture)) return refuse();
        return PropertyValue(value.get<std::string>());
    }
    if (value.is_array()) {
        // Three numbers can only be a colour; four are one where the shader declares a colour.
        const bool colour = declared ? TypeOf(*declared) == PropertyType::Color : value.size() == 3;
        // With no declaration [1, 0, 0] is a colour and [1, 0, 0, 1] a vector. A declared colour
        // sends both here, while an array written for a declared number or texture goes on to be
        // refused.
        if (colour) return ReadAs<Color>(value, path);
        if (!takes(PropertyType::Vector)) return refuse();
        return ReadAs<Vector4>(value, path);
    }
    return MemberError(path, "expected a number, a texture name, a colour or a vector");
}

class MaterialAssetType final : public assets::AssetType {
public:
    // Load returns a pointer to void, so the type named here must stay the one that Load really
    // makes.
    MaterialAssetType() : AssetType("Material", typeid(Material)) {}

    Result<std::shared_ptr<const void>> Load(const Json& body,
                                             assets::AssetDatabase&) const override {
        const auto shaderMember = body.find("shader");
        if (shaderMember == body.end()) return MemberError("shader", "missing required field");
        if (!shaderMember->is_string()) return MemberError("shader", "expected a string");
        const std::string shaderName = shaderMember->get<std::string>();
        const Shader* shader = FindShader(shaderName);
        // Material itself accepts an unknown shader name and merely has no defaults, so a misspelt
        // one has to be caught here. The error lists the names that exist.
        if (shader == nullptr) {
            return MemberError("shader", "no shader '" + shaderName + "' (" + ShaderNames() + ")");
        }
        auto material = std::make_shared<Material>(shaderName);
        if (const auto name = body.find("name"); name != body.end()) {
            if (!name->is_string()) return MemberError("name", "expected a string");
            material->SetName(name->get<std::string>());
        }
        const auto properties = body.find("properties");
        // Properties are optional; without them the material draws with its shader's defaults.
        if (properties == body.end()) return std::shared_ptr<const void>(std::move(material));
        if (!properties->is_object()) return MemberError("properties", "expected an object");
        // The ordered JSON type keeps members as written, so values are set in the file's order.
        for (const auto& [name, value] : properties->items()) {
            auto read = ReadProperty(value, *shader, name, Member("properties", name));
            if (!read) return Error{read.error()};
            material->Set(name, std::move(read.value()));
        }
        // The shared pointer still destroys a Material, although its type now says void.
        return std::shared_ptr<const void>(std::move(material));
    }
};

}  // namespace

std::unique_ptr<assets::AssetType> MakeMaterialAssetType() {
    return std::make_unique<MaterialAssetType>();
}

}  // namespace engine::render
