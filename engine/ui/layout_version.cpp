#include "engine/ui/layout_version.h"

namespace engine::ui {
namespace {

// Everything runs on the main thread.
std::uint64_t layoutVersion = 1;

}  // namespace

std::uint64_t LayoutVersion() {
    return layoutVersion;
}

void MarkLayoutChanged() {
    ++layoutVersion;
}

}  // namespace engine::ui
