#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gl/pixels.h"
#include "engine/gl/render_target.h"
#include "engine/gl/sprite_pictures.h"
#include "engine/render/texture.h"

namespace engine::gl {

// The pictures draws ask for by name: "white", what cameras with a target texture drew (by
// the render texture's name), and sprites painted or read from the picture folder on first use.
class TextureLibrary {
public:
    TextureLibrary(std::shared_ptr<const TrueTypeFace> iconFace,
                   std::filesystem::path pictureFolder);
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    unsigned white() const { return white_; }
    // A camera's picture or a sprite already painted; "white" for any other name, so a
    // material whose texture is missing still draws its colour.
    unsigned Find(std::string_view name) const;
    // The sprite's picture; panels (names that are not icons) are drawn sliced.
    unsigned Sprite(std::string_view name);

    // The target a camera draws into, made or resized to the render texture's size.
    RenderTarget& TargetFor(const render::RenderTexture& texture);

private:
    static unsigned MakeTexture(const Pixels& pixels);

    SpritePictures sprites_;
    unsigned white_ = 0;
    std::map<std::string, unsigned, std::less<>> pictures_;
    std::map<std::string, std::unique_ptr<RenderTarget>, std::less<>> targets_;
};

}  // namespace engine::gl
