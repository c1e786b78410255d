/*
 * Moves a Pixels picture to and from an image file, with failures returned.
 */
#pragma once

#include <filesystem>

#include "engine/core/result.h"
#include "engine/gl/pixels.h"

namespace engine::gl {

Result<void> WritePng(const std::filesystem::path& file, const Pixels& pixels);
Result<Pixels> ReadPng(const std::filesystem::path& file);

}  // namespace engine::gl
