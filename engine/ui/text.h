#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_sizes.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

class Font;

// A label: its text laid out in its rectangle with its font, size and alignment. The layout is
// made again only when something it depends on changed, and it is the same with or without a
// window. Its font is the one set on it, or the one named fontName in the FontLibrary.
class Text : public Graphic, public LayoutSource {
public:
    std::string text;
    TextSettings settings;
    std::string fontName = "fonts/DejaVuSans";

    const std::shared_ptr<const Font>& font() const;
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }

    // Lines and glyph quads relative to the rectangle's lower-left corner (empty without a font).
    const TextLayout& layout() const;
    // Its size with no wrapping (width) and when wrapped to its current width (height).
    LayoutSizes CalculateLayoutSizes(int axis) const override;

    // Its words, settings and font are plain fields, so a canvas asks here before it skips a
    // layout: a text whose sizes a layout used and that changed since marks the layout
    // changed (once per change).
    static void MarkChangedSizes();

    ~Text() override;

protected:
    void OnDisable() override;

private:
    struct Cache {
        std::string text;
        TextSettings settings;
        Vector2 box{-1.0f};
        const Font* font = nullptr;
        TextLayout layout;
    };
    const TextLayout& LayoutFor(Cache& cache, const TextSettings& wanted, Vector2 box) const;

    mutable std::shared_ptr<const Font> font_;
    // The layout in its rectangle, and the single-line one its preferred width comes from.
    mutable Cache cache_;
    mutable Cache unwrapped_;
    // What its sizes were last worked out from, while a layout may depend on them.
    struct SizedFrom {
        std::string text;
        TextSettings settings;
        const Font* font = nullptr;
    };
    mutable SizedFrom sizedFrom_;
    mutable bool sized_ = false;
};

}  // namespace engine::ui
