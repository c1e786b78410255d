#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

// A small id for a live thing: an index into a table plus the generation of that slot.
// Generation 0 never names anything, so a default id is null; a slot reused after a
// destruction gets a new generation, so an old id reads as absent instead of dangling. The
// table's serial tells worlds apart: an id kept from an earlier world never names a thing of
// the current one.
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::uint32_t table = 0;

    bool isNull() const { return generation == 0; }
    auto operator<=>(const SlotId&) const = default;
};

template <class T>
class SlotTable {
public:
    explicit SlotTable(std::uint32_t serial) : serial_(serial) {}

    SlotId Insert(T* item) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& slot = slots_[index];
        slot.item = item;
        return {index, slot.generation, serial_};
    }

    void Remove(SlotId id) {
        if (Get(id) == nullptr) return;
        Slot& slot = slots_[id.index];
        slot.item = nullptr;
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        free_.push_back(id.index);
    }

    T* Get(SlotId id) const {
        if (id.isNull() || id.table != serial_ || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.item : nullptr;
    }

private:
    struct Slot {
        T* item = nullptr;
        std::uint32_t generation = 1;
    };
    std::uint32_t serial_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
