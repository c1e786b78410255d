#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine::ui {

class Font;

// The fonts texts ask for by name ("fonts/DejaVuSans" is root/fonts/DejaVuSans.ttf), each read
// once. It lives on an object of the persistent scene; texts find it there. A font that cannot
// be read is reported once and answers null.
class FontLibrary : public Component {
public:
    std::filesystem::path root = "assets";

    std::shared_ptr<const Font> Get(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts_;
};

}  // namespace engine::ui
