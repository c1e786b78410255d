/*
 * Loads a font the first time its name is asked for and answers later requests from the map.
 */
#include "engine/ui/font_library.h"

#include "engine/core/load_failure.h"
#include "engine/ui/font.h"

namespace engine::ui {

std::shared_ptr<const Font> FontLibrary::Get(std::string_view name) {
    if (auto found = fonts_.find(name); found != fonts_.end()) return found->second;
    auto loaded = Font::Load(root / (std::string(name) + ".ttf"));
    std::shared_ptr<const Font> font;
    if (loaded) {
        font = loaded.value();
    } else {
        LoadFailure::Report(world(), "Font '" + std::string(name) + "': " + loaded.error());
    }
    // Stored even when null, so a failed font is neither read nor reported again.
    fonts_.emplace(std::string(name), font);
    return font;
}

}  // namespace engine::ui
