#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

// A texture shown as it is, for example the render texture of a 3D room.
class RawImage : public Graphic {
public:
    std::string texture;
};

}  // namespace engine::ui
