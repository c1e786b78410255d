/*
 * Lays a label out on demand and keeps two results: one for its rectangle and a single-line one
 * for its preferred width. CalculateLayoutSizes also records what the sizes came from and enters
 * the text in a shared list, which MarkChangedSizes compares with the present fields. Disabling or
 * destroying a text takes it off the list.
 */
#include "engine/ui/text.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/font.h"
#include "engine/ui/font_library.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.horizontal == b.horizontal && a.vertical == b.vertical &&
           a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing;
}

// Texts whose sizes a layout has used, until they are switched off.
std::vector<const Text*>& SizedTexts() {
    static std::vector<const Text*> texts;
    return texts;
}

}  // namespace

Text::~Text() {
    // The list holds bare pointers, so a text must leave it before its memory goes.
    if (sized_) std::erase(SizedTexts(), this);
}

void Text::OnDisable() {
    Graphic::OnDisable();
    if (sized_) std::erase(SizedTexts(), this);
    sized_ = false;
}

void Text::MarkChangedSizes() {
    for (const Text* text : SizedTexts()) {
        SizedFrom& from = text->sizedFrom_;
        const Font* face = text->font_.get();
        if (from.font == face && from.text == text->text &&
            SameSettings(from.settings, text->settings)) {
            continue;
        }
        // Taking over the new values here is what makes one change mark the layout only once.
        from.text = text->text;
        from.settings = text->settings;
        from.font = face;
        MarkLayoutChanged();
    }
}

const std::shared_ptr<const Font>& Text::font() const {
    // A failed lookup is not remembered, so the next call tries again; a font once found is kept.
    if (!font_) {
        if (FontLibrary* library = world().FindObjectOfType<FontLibrary>(true)) {
            font_ = library->Get(fontName);
        }
    }
    return font_;
}

// The returned reference points into the cache, so the next call with other inputs overwrites what
// it shows.
const TextLayout& Text::LayoutFor(Cache& cache, const TextSettings& wanted, Vector2 box) const {
    const Font* face = font().get();
    if (cache.font == face && cache.box == box && cache.text == text &&
        SameSettings(cache.settings, wanted)) {
        return cache.layout;
    }
    cache.font = face;
    cache.box = box;
    cache.text = text;
    cache.settings = wanted;
    cache.layout = face != nullptr ? LayoutText(*face, text, wanted, box) : TextLayout{};
    return cache.layout;
}

const TextLayout& Text::layout() const {
    const RectTransform* element = GetComponent<RectTransform>();
    const Vector2 box = element != nullptr ? element->rect().size() : Vector2(0.0f);
    return LayoutFor(cache_, settings, box);
}

LayoutSizes Text::CalculateLayoutSizes(int axis) const {
    sizedFrom_.text = text;  // keeps its room from one pass to the next
    sizedFrom_.settings = settings;
    sizedFrom_.font = font().get();
    if (!sized_) SizedTexts().push_back(this);
    sized_ = true;
    // Without wrapping or best fit the box has no effect on the width, so a fixed zero box keeps
    // this cache valid when the rectangle is resized. The height below wraps at the present width,
    // so the width has to be settled first.
    if (axis == 0) {
        TextSettings single = settings;
        single.wrap = false;
        single.bestFit = false;
        const float width = LayoutFor(unwrapped_, single, Vector2(0.0f)).size.x;
        return {0.0f, width, 0.0f};
    }
    return {0.0f, layout().size.y, 0.0f};
}

}  // namespace engine::ui
