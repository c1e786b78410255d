#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/gl/glyph_atlas.h"
#include "engine/gl/program_library.h"
#include "engine/gl/stream_buffer.h"
#include "engine/gl/texture_library.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine {
struct ShowingAdvert;
}

namespace engine::ui {
class Font;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace engine::gl {

// Draws every canvas over the 3D picture: root canvases by sort order, within one the
// hierarchy in order (later on top), each element where the toolkit's hit test finds it,
// clipped by rect masks and faded by canvas groups. A simulated advert on show covers it all
// with its close button. Quads are batched while the texture and the clip stay the same.
class UiPass {
public:
    UiPass(const ProgramLibrary& programs, TextureLibrary& textures);

    void Draw(World& world, const RenderTarget& target);
    int drawCalls() const { return drawCalls_; }

private:
    struct Batch {
        unsigned texture = 0;
        bool distanceField = false;
        ui::Rect clip;
        int first = 0;
        int count = 0;
    };
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    void Visit(GameObject& object, const ui::RectFrame& parentFrame, ui::Rect clip);
    void AddImage(const ui::Image& image, const ui::RectFrame& frame, const ui::Rect& clip);
    void AddText(const ui::Text& text, const ui::RectFrame& frame, const ui::Rect& clip);
    void AddLayout(const ui::TextLayout& layout, const ui::Font& font, GlyphAtlas& atlas,
                   const ui::RectFrame& frame, const Color& color, const ui::Rect& clip);
    void AddAdvert(const ShowingAdvert& advert, Vector2 screen);
    void AddSliced(unsigned texture, const ui::Rect& rect, float border, const Color& color,
                   const ui::Rect& clip);
    void AddQuad(unsigned texture, bool distanceField, const ui::Rect& rect, Vector2 uvMin,
                 Vector2 uvMax, const Color& color, const ui::Rect& clip);
    void AddTriangles(unsigned texture, bool distanceField, std::span<const Vertex> triangles,
                      const ui::Rect& clip);
    GlyphAtlas* AtlasFor(World& world, const std::string& fontName);

    const ProgramLibrary& programs_;
    TextureLibrary& textures_;
    StreamBuffer buffer_;
    std::vector<float> vertices_;
    std::vector<Batch> batches_;
    std::map<std::string, std::unique_ptr<GlyphAtlas>> atlases_;  // null: the font is missing
    World* world_ = nullptr;
    int drawCalls_ = 0;
};

}  // namespace engine::gl
