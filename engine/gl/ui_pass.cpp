/*
 * Flattens the visible UI into one vertex list and draws it over a target with alpha blending.
 * Draw works in two stages: Visit walks each root canvas and the Add methods append shapes in
 * painting order, then the vertices are uploaded once and each batch becomes one draw call. The
 * shapes all end in AddTriangles, which decides where a batch starts. Positions and clips are in
 * screen units with y up, and are scaled to the target's pixels only for the scissor. Text lookups
 * go through world_, which Draw sets before anything is added.
 */
#include "engine/gl/ui_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gl/advert_overlay.h"
#include "engine/gl/shader_sources.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace engine::gl {
namespace {

constexpr float kPanelBorder = 20.0f;  // canvas units of a panel's rounded corner
constexpr int kRadialSteps = 64;
constexpr const char* kAdvertFont = "fonts/DejaVuSans-Bold";

// A disabled mask does not clip, as if it were not there.
bool HasMask(const GameObject& object) {
    const auto* mask = object.GetComponent<ui::RectMask>();
    return mask != nullptr && mask->enabled();
}

// The part of a rectangle a straight fill shows, and its uvs.
void StraightFill(const ui::Image& image, ui::Rect& rect, Vector2& uvMin, Vector2& uvMax) {
    // Rectangle and uvs shrink by the same share, so the picture is uncovered and not squeezed.
    // Width 200 at amount 0.25 from the end gives size 50, start moved by 150 and u from 0.75 to
    // 1.
    const float amount = image.fillAmount();
    const bool horizontal = image.fillMethod == ui::FillMethod::Horizontal;
    const bool fromEnd = image.fillOrigin == 1;
    // size and start are references into rect: writing them changes the caller's rectangle, so the
    // full size is saved before size is overwritten.
    float& size = horizontal ? rect.width : rect.height;
    float& start = horizontal ? rect.x : rect.y;
    const int axis = horizontal ? 0 : 1;
    const float full = size;
    size = full * amount;
    if (fromEnd) {
        start += full - size;
        // This also holds for v, which runs from 1 down to 0: a quarter filled from the top gives
        // uvMin.y = 0 - (0 - 1) * 0.25 = 0.25, the picture's top quarter.
        uvMin[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * amount;
    } else {
        uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * amount;
    }
}

// A point of the rectangle's edge in a direction from its centre, and its uv.
Vector2 EdgePoint(const ui::Rect& rect, float angle) {
    // Angle 0 points up and growing angles turn clockwise, since sine goes to x and cosine to y.
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    const Vector2 half = rect.size() * 0.5f;
    // Distance along the ray to the vertical and the horizontal edges; the nearer one is where it
    // leaves the rectangle. For 100 by 50 at 45 degrees these are about 70.7 and 35.4, so the
    // point lies (25, 25) from the centre. A ray parallel to an edge gets 1e30, which loses the
    // minimum.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.center() + direction * std::min(tx, ty);
}

}  // namespace

// The layout of 2 + 2 + 4 floats must match the order in which AddTriangles writes a vertex.
UiPass::UiPass(const ProgramLibrary& programs, TextureLibrary& textures)
    : programs_(programs), textures_(textures), buffer_({{kPosition, 2}, {kUv, 2}, {kColor, 4}}) {}

void UiPass::Draw(World& world, const RenderTarget& target) {
    world_ = &world;
    drawCalls_ = 0;
    vertices_.clear();
    batches_.clear();
    std::vector<ui::Canvas*> canvases;
    for (ui::Canvas* canvas : world.FindObjectsOfType<ui::Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
    }
    // A stable sort keeps canvases of equal sort order in the order they were found, so they do
    // not swap places between frames because of the sort.
    std::stable_sort(
        canvases.begin(), canvases.end(),
        [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    for (ui::Canvas* canvas : canvases) {
        const ui::RectFrame frame = canvas->screenFrame();
        // The canvas's own rectangle is the first clip; masks further down can only narrow it.
        Visit(canvas->gameObject(), frame, frame.rect);
    }
    const Vector2 screen = world.input().screenSize();
    // Added after the canvases, so it is painted over them.
    if (const PublishingSdk* sdk = world.System<PublishingSdk>(); sdk && sdk->showingAdvert()) {
        AddAdvert(*sdk->showingAdvert(), screen);
    }
    // With nothing to draw, the target is not bound and the GL state stays as it was.
    if (batches_.empty()) return;

    // The target may be smaller or larger than the screen: 960 pixels for a 1920 wide screen gives
    // 0.5, and a clip at x = 100 becomes a scissor at 50.
    const float toTargetX = static_cast<float>(target.width()) / screen.x;
    const float toTargetY = static_cast<float>(target.height()) / screen.y;
    target.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's alpha does not drop under translucent UI: 0.5
    // over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    const ShaderProgram& program = *programs_.Find("UI");
    program.Use();
    program.SetVector("u_screen", screen);
    program.SetInt("u_texture", 0);
    glActiveTexture(GL_TEXTURE0);
    // One upload serves the whole loop; batches are ranges of vertices within it.
    buffer_.Upload(vertices_);
    for (const Batch& batch : batches_) {
        glScissor(static_cast<int>(std::floor(batch.clip.x * toTargetX)),
                  static_cast<int>(std::floor(batch.clip.y * toTargetY)),
                  static_cast<int>(std::ceil(batch.clip.width * toTargetX)),
                  static_cast<int>(std::ceil(batch.clip.height * toTargetY)));
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        program.SetInt("u_distanceField", batch.distanceField ? 1 : 0);
        buffer_.Draw(batch.first, batch.count);
        ++drawCalls_;
    }
    // The scissor test also limits glClear, so leaving it on would confine later clears to the
    // last batch's clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// clip is passed by value, so a mask narrows it for this object and its descendants but not for
// siblings. An inactive object hides its whole subtree.
void UiPass::Visit(GameObject& object, const ui::RectFrame& parentFrame, ui::Rect clip) {
    if (!object.activeSelf()) return;
    const auto* element = object.GetComponent<ui::RectTransform>();
    // An object without a RectTransform draws nothing itself and hands its parent's frame on to
    // its children.
    const ui::RectFrame frame = element != nullptr ? element->FrameIn(parentFrame) : parentFrame;
    if (element != nullptr && HasMask(object)) clip = clip.Intersect(frame.rect);
    if (element != nullptr && clip.width > 0.0f && clip.height > 0.0f) {
        for (const ui::Graphic* graphic : object.GetComponents<ui::Graphic>()) {
            if (!graphic->isActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const ui::Image*>(graphic)) {
                AddImage(*image, frame, clip);
            } else if (const auto* raw = dynamic_cast<const ui::RawImage*>(graphic)) {
                // A camera's picture has its bottom row first, so v runs upwards here, unlike the
                // sprites in AddImage.
                AddQuad(textures_.Find(raw->texture), false, frame.rect, {0, 0}, {1, 1},
                        raw->DrawColor(), clip);
            } else if (const auto* text = dynamic_cast<const ui::Text*>(graphic)) {
                AddText(*text, frame, clip);
            }
        }
    }
    // Children follow the object's own graphics, so they are painted over it.
    for (Transform* child : object.transform().children()) {
        Visit(child->gameObject(), frame, clip);
    }
}

void UiPass::AddImage(const ui::Image& image, const ui::RectFrame& frame, const ui::Rect& clip) {
    const Color color = image.DrawColor();
    if (color.a <= 0.0f) return;
    const bool icon = IconPainter::IsIcon(image.sprite);
    // An image without a sprite becomes a plain rectangle of its colour, through the white
    // texture.
    const unsigned texture =
        image.sprite.empty() ? textures_.white() : textures_.Sprite(image.sprite);
    ui::Rect rect = frame.rect;
    // Pictures are stored top row first: v grows downwards.
    Vector2 uvMin{0.0f, 1.0f}, uvMax{1.0f, 0.0f};
    if (image.type == ui::ImageType::Filled) {
        if (image.fillMethod == ui::FillMethod::Radial360) {
            const float amount = image.fillAmount();
            if (amount <= 0.0f) return;
            // The sweep starts at the top of the rectangle: amount 0.25 clockwise is a quarter
            // turn, ending at the middle of the right edge.
            const float sweep = amount * 2.0f * 3.14159265f * (image.fillClockwise ? 1.0f : -1.0f);
            // The steps are shared out by amount to keep slices about equally fine: 0.25 takes 16
            // of the 64, and a tiny fill still gets one.
            const int steps = std::max(1, static_cast<int>(std::ceil(kRadialSteps * amount)));
            const auto uvOf = [&](Vector2 p) {
                // Each point takes the uv it would have in the unfilled picture, so the slice
                // reveals the picture without distorting it.
                return Vector2{(p.x - rect.x) / rect.width, 1.0f - (p.y - rect.y) / rect.height};
            };
            std::vector<Vertex> fan;
            const Vector2 centre = rect.center();
            for (int i = 0; i < steps; ++i) {
                const Vector2 a = EdgePoint(rect, sweep * static_cast<float>(i) / steps);
                const Vector2 b = EdgePoint(rect, sweep * static_cast<float>(i + 1) / steps);
                // Each step is a separate triangle with its own centre vertex, because
                // AddTriangles takes a plain triangle list.
                for (const Vector2& p : {centre, a, b}) fan.push_back({p, uvOf(p), color});
            }
            AddTriangles(texture, false, fan, clip);
            return;
        }
        StraightFill(image, rect, uvMin, uvMax);
    }
    // Panels ignore the uvs narrowed by StraightFill: a partly filled one is sliced anew at its
    // smaller size and keeps rounded corners at both ends.
    if (!image.sprite.empty() && !icon) {
        // frame.unit turns canvas units into screen units: at 1.5 the 20 unit border is 30 wide.
        AddSliced(texture, rect, kPanelBorder * frame.unit.x, color, clip);
    } else {
        AddQuad(texture, false, rect, uvMin, uvMax, color, clip);
    }
}

void UiPass::AddSliced(unsigned texture, const ui::Rect& rect, float border, const Color& color,
                       const ui::Rect& clip) {
    // Opposite borders may not overlap. A border of 20 on a rectangle 30 high is cut to 15, which
    // leaves the middle row no height, and the loop skips it.
    const float b = std::min({border, rect.width * 0.5f, rect.height * 0.5f});
    constexpr float uvBorder =
        static_cast<float>(IconPainter::kPanelRadius) / IconPainter::kPanelSize;
    const std::array<float, 4> xs = {rect.x, rect.x + b, rect.x + rect.width - b,
                                     rect.x + rect.width};
    const std::array<float, 4> ys = {rect.y, rect.y + b, rect.y + rect.height - b,
                                     rect.y + rect.height};
    // The uv borders stay fixed whatever the rectangle's size, so corners keep their shape while
    // the middle cells stretch.
    const std::array<float, 4> us = {0.0f, uvBorder, 1.0f - uvBorder, 1.0f};
    const std::array<float, 4> vs = {1.0f, 1.0f - uvBorder, uvBorder, 0.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const ui::Rect cell =
                ui::Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
            AddQuad(texture, false, cell, {us[column], vs[row]}, {us[column + 1], vs[row + 1]},
                    color, clip);
        }
    }
}

// Atlases are made on first use and kept by font name. A failed load is stored as null, so the
// file is tried and the error logged once and not every frame.
GlyphAtlas* UiPass::AtlasFor(World& world, const std::string& fontName) {
    if (auto found = atlases_.find(fontName); found != atlases_.end()) return found->second.get();
    const auto* library = world.FindObjectOfType<ui::FontLibrary>(true);
    const std::filesystem::path root = library != nullptr ? library->root : "assets";
    auto face = TrueTypeFace::Load(root / (fontName + ".ttf"));
    std::unique_ptr<GlyphAtlas> atlas;
    if (face) {
        atlas = std::make_unique<GlyphAtlas>(face.value());
    } else {
        Log::Error("Text font '" + fontName + "' cannot be drawn: " + face.error());
    }
    // The map owns the atlas through a pointer, so the returned address stays valid when more
    // fonts are added.
    return atlases_.emplace(fontName, std::move(atlas)).first->second.get();
}

void UiPass::AddText(const ui::Text& text, const ui::RectFrame& frame, const ui::Rect& clip) {
    const Color color = text.DrawColor();
    const std::shared_ptr<const ui::Font>& font = text.font();
    // Text needs both the toolkit's font, which measured the layout, and an atlas, which holds the
    // pictures; without either nothing is added.
    if (color.a <= 0.0f || !font || text.text.empty()) return;
    GlyphAtlas* atlas = AtlasFor(*world_, text.fontName);
    if (atlas == nullptr) return;
    AddLayout(text.layout(), *font, *atlas, frame, color, clip);
}

void UiPass::AddLayout(const ui::TextLayout& layout, const ui::Font& font, GlyphAtlas& atlas,
                       const ui::RectFrame& frame, const Color& color, const ui::Rect& clip) {
    const float scale = font.ScaleForSize(layout.fontSize);
    const unsigned texture = atlas.texture();
    for (const ui::GlyphQuad& quad : layout.glyphs) {
        const ui::GlyphMetrics& metrics = font.Glyph(quad.codepoint);
        const AtlasGlyph& glyph = atlas.Glyph(quad.codepoint);
        if (!glyph.drawn) continue;
        // The layout's rectangle starts at the glyph's metrics box, while the atlas picture has a
        // box of its own, so the pen is recovered first. With rect.x = 12, x0 = 2 and scale 0.5
        // the pen is at 11, and a boxMin.x of -1 puts the quad's left edge at 10.5 before
        // frame.unit applies.
        const Vector2 pen{quad.rect.x - metrics.x0 * scale, quad.rect.y - metrics.y0 * scale};
        const Vector2 lo = frame.rect.min() + (pen + glyph.boxMin * scale) * frame.unit;
        const Vector2 hi = frame.rect.min() + (pen + glyph.boxMax * scale) * frame.unit;
        // The atlas keeps each glyph's top row first.
        AddQuad(texture, true, ui::Rect::FromMinMax(lo, hi), {glyph.uvMin.x, glyph.uvMax.y},
                {glyph.uvMax.x, glyph.uvMin.y}, color, clip);
    }
    atlas.texture();  // uploads what this text added
}

// Shapes are added from back to front: the dark veil, the card and its parts, then the words. The
// clip is the whole screen throughout, so canvas masks have no effect here.
void UiPass::AddAdvert(const ShowingAdvert& advert, Vector2 screen) {
    const ui::Rect whole{0.0f, 0.0f, screen.x, screen.y};
    const Vector2 uvMin{0.0f, 1.0f}, uvMax{1.0f, 0.0f};
    const AdvertCardLayout card = LayOutAdvertCard(screen);
    const unsigned panel = textures_.Sprite("panel");
    const float corner = card.card.width * 0.06f;
    AddQuad(textures_.white(), false, whole, uvMin, uvMax, {0.02f, 0.03f, 0.06f, 0.92f}, whole);
    AddSliced(panel, card.card, corner, {0.17f, 0.21f, 0.34f, 1.0f}, whole);
    // The header band is a rounded bar of its own just inside the card's top edge: one shaded
    // piece, with no flat strip where a square bottom would meet it.
    const float inset = corner * 0.35f;
    AddSliced(panel,
              {card.header.x + inset, card.header.y + inset, card.header.width - 2.0f * inset,
               card.header.height - 2.0f * inset},
              corner, {0.26f, 0.33f, 0.55f, 1.0f}, whole);
    AddSliced(panel, card.picture, corner, {0.30f, 0.55f, 0.95f, 1.0f}, whole);
    const float play = card.picture.width * 0.56f;
    AddQuad(
        textures_.Sprite("symbol:▶"), false,
        {card.picture.center().x - play * 0.5f, card.picture.center().y - play * 0.5f, play, play},
        uvMin, uvMax, {1.0f, 0.80f, 0.22f, 1.0f}, whole);
    // A border of half the height gives the bar round ends.
    AddSliced(panel, card.track, card.track.height * 0.5f, {0.08f, 0.1f, 0.16f, 1.0f}, whole);
    const float progress = AdvertProgress(advert);
    // A very short bar is still well formed, since AddSliced limits the border: a 400 by 20 track
    // at 0.01 gives a bar 4 wide with a border of 2.
    if (progress > 0.0f) {
        AddSliced(panel,
                  {card.track.x, card.track.y, card.track.width * progress, card.track.height},
                  card.track.height * 0.5f, {0.35f, 0.85f, 0.45f, 1.0f}, whole);
    }
    AddQuad(textures_.Sprite("symbol:✕"), false, card.close, uvMin, uvMax, {1, 1, 1, 1}, whole);
    const bool watched = progress >= 1.0f;

    auto* fonts = world_->FindObjectOfType<ui::FontLibrary>(true);
    const std::shared_ptr<const ui::Font> font = fonts ? fonts->Get(kAdvertFont) : nullptr;
    GlyphAtlas* atlas = AtlasFor(*world_, kAdvertFont);
    // Without the font the card, the bar and the close button still show, as they are already
    // added.
    if (!font || atlas == nullptr) return;
    const auto write = [&](const std::string& text, const ui::Rect& box, float share,
                           const Color& color) {
        ui::TextSettings settings;
        settings.fontSize = box.height * share;
        // The maximum equals the wanted size, so best fit cannot make a short text larger than its
        // share of the box.
        settings.maxSize = settings.fontSize;
        settings.bestFit = true;
        settings.wrap = false;
        settings.horizontal = ui::HorizontalAlignment::Center;
        settings.vertical = ui::VerticalAlignment::Middle;
        // The box is already in screen units, hence a frame with a unit of 1.
        AddLayout(ui::LayoutText(*font, text, settings, box.size()), *font, *atlas,
                  {box, Vector2(1.0f)}, color, whole);
    };
    write(AdvertTitle(advert), card.title, 0.45f, {1, 1, 1, 1});
    write("Thanks for watching!", card.caption, 0.6f, {0.85f, 0.88f, 0.95f, 1});
    write(AdvertCountdown(advert), card.countdown, 0.7f,
          watched ? Color{0.45f, 0.95f, 0.55f, 1} : Color{1.0f, 0.80f, 0.22f, 1});
}

void UiPass::AddQuad(unsigned texture, bool distanceField, const ui::Rect& rect, Vector2 uvMin,
                     Vector2 uvMax, const Color& color, const ui::Rect& clip) {
    const Vector2 lo = rect.min(), hi = rect.max();
    const Vertex a{lo, uvMin, color}, b{{lo.x, hi.y}, {uvMin.x, uvMax.y}, color};
    const Vertex c{hi, uvMax, color}, d{{hi.x, lo.y}, {uvMax.x, uvMin.y}, color};
    // Two triangles sharing the diagonal from lo to hi.
    const std::array<Vertex, 6> triangles = {a, b, c, a, c, d};
    AddTriangles(texture, distanceField, triangles, clip);
}

void UiPass::AddTriangles(unsigned texture, bool distanceField, std::span<const Vertex> triangles,
                          const ui::Rect& clip) {
    // The index of the next vertex, taken before any are appended: 48 floats at 8 per vertex make
    // it 6.
    const int first = static_cast<int>(vertices_.size()) / buffer_.floatsPerVertex();
    // Only the last batch may grow. Joining an earlier one with the same texture would break its
    // contiguous range and paint this shape beneath those added in between.
    if (batches_.empty() || batches_.back().texture != texture ||
        batches_.back().distanceField != distanceField || !(batches_.back().clip == clip)) {
        batches_.push_back({texture, distanceField, clip, first, 0});
    }
    for (const Vertex& v : triangles) {
        vertices_.insert(vertices_.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r,
                                           v.color.g, v.color.b, v.color.a});
    }
    batches_.back().count += static_cast<int>(triangles.size());
}

}  // namespace engine::gl
