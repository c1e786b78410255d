#include "engine/ui/layout_version.h"

namespace engine::ui {
namespace {

// Everything runs on the main thread.
std::uint64_t layoutVersion = 1;
std::uint64_t touchAreasVersion = 1;

}  // namespace

std::uint64_t LayoutVersion() {
    return layoutVersion;
}

void MarkLayoutChanged() {
    ++layoutVersion;
}

std::uint64_t TouchAreasVersion() {
    return layoutVersion + touchAreasVersion;  // both only grow
}

void MarkTouchAreasChanged() {
    ++touchAreasVersion;
}

}  // namespace engine::ui
