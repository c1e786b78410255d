#pragma once

#include <string>

namespace engine::render {

// A picture the backend owns, described by what materials and cameras need to agree on: the
// name a material's texture property gives, and its size in pixels.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

// A texture a camera draws into; a material or a raw image showing the same name shows what
// that camera saw.
struct RenderTexture {
    std::string name;
    int width = 0;
    int height = 0;
    int depthBits = 24;

    float aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

}  // namespace engine::render
