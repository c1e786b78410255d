#pragma once

#include <cstdint>

namespace engine::ui {

// Counts the changes that can move, resize, show or hide an element or change what a touch
// hits: a placement or a layout setting set, an element shown or hidden, a layout component
// switched, a child moved to another parent, a laid-out label's words changed. A canvas lays out,
// and the event system hit-tests a still finger, only when the count moved since it last looked.
// One count serves every canvas of every world: a change anywhere costs each canvas one more pass,
// which is cheap and never wrong.
std::uint64_t LayoutVersion();
void MarkLayoutChanged();

// Sets a field a layout reads, marking the layout changed when the value differs.
template <class T>
void SetLayoutValue(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkLayoutChanged();
}

// Moves with every layout change and with the changes that only touches see (an element
// scaled, a group letting touches through).
std::uint64_t TouchAreasVersion();
void MarkTouchAreasChanged();

}  // namespace engine::ui
