/*
 * Resolves texture names to GL textures, owning painted sprites, render targets and a white
 * fallback. Sprite creates a texture on first use, TargetFor creates or resizes a target, and Find
 * only looks up what those two have made. The GL context must be current from construction to
 * destruction.
 */
#include "engine/gl/texture_library.h"

#include <epoxy/gl.h>

namespace engine::gl {

TextureLibrary::TextureLibrary(std::shared_ptr<const TrueTypeFace> iconFace,
                               std::filesystem::path pictureFolder)
    : sprites_(std::move(iconFace), std::move(pictureFolder)) {
    // White leaves a colour unchanged when multiplied, so an unknown name draws untextured.
    white_ = MakeTexture(Pixels{1, 1, {255, 255, 255, 255}});
}

TextureLibrary::~TextureLibrary() {
    glDeleteTextures(1, &white_);
    for (auto& [name, texture] : pictures_) glDeleteTextures(1, &texture);
}

unsigned TextureLibrary::MakeTexture(const Pixels& pixels) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up in the order they are stored, so a picture's top row sits at v = 0.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.rgba.data());
    // The minifying filter below reads mipmaps; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Targets are searched first, so a target hides a sprite of the same name.
unsigned TextureLibrary::Find(std::string_view name) const {
    if (auto target = targets_.find(name); target != targets_.end()) {
        return target->second->colorTexture();
    }
    if (auto picture = pictures_.find(name); picture != pictures_.end()) return picture->second;
    return white_;
}

unsigned TextureLibrary::Sprite(std::string_view name) {
    if (auto picture = pictures_.find(name); picture != pictures_.end()) return picture->second;
    const unsigned texture = MakeTexture(sprites_.Paint(name));
    pictures_.emplace(std::string(name), texture);
    return texture;
}

RenderTarget& TextureLibrary::TargetFor(const render::RenderTexture& texture) {
    auto& target = targets_[texture.name];
    // A new name starts as a null pointer. Targets live behind pointers, so adding others does not
    // move one already returned.
    if (!target) {
        target = std::make_unique<RenderTarget>(texture.width, texture.height);
    } else {
        target->Resize(texture.width, texture.height);
    }
    return *target;
}

}  // namespace engine::gl
