#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components of each type asked for. Finding by type used to dynamic_cast every component
// of the world on every query, which took a third of a headless frame. The world's list only
// grows at its end until a component is removed, so a query looks only at the components added
// since the last one of its type; a removal makes every type look again from the start.
class ComponentTypeCache {
public:
    struct Match {
        Component* component;
        void* typed;  // the component as the type asked for: a base may lie at an offset
    };

    // A component left the list: every later query sees the world's components anew.
    void Removed() { ++version_; }

    template <class T>
    const std::vector<Match>& Of(const std::vector<Component*>& components) {
        const std::size_t slot = SlotOf<T>();
        if (entries_.size() <= slot) entries_.resize(slot + 1);
        Entry& entry = entries_[slot];
        if (entry.version != version_) {
            entry.matches.clear();
            entry.seen = 0;
            entry.version = version_;
        }
        for (; entry.seen < components.size(); ++entry.seen) {
            Component* component = components[entry.seen];
            if (T* typed = dynamic_cast<T*>(component)) entry.matches.push_back({component, typed});
        }
        return entry.matches;
    }

private:
    struct Entry {
        std::uint64_t version = 0;
        std::size_t seen = 0;  // components of the list already looked at
        std::vector<Match> matches;
    };

    // A number per type asked for, the same in every world.
    static std::size_t NextSlot() {
        static std::size_t next = 0;
        return next++;
    }
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    std::uint64_t version_ = 1;
    std::vector<Entry> entries_;
};

}  // namespace engine
