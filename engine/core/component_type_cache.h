#pragma once

#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// The components of each type asked for, kept until a component is added or removed. Finding
// by type used to dynamic_cast every component of the world on every query, which took a
// third of a headless frame.
class ComponentTypeCache {
public:
    struct Match {
        Component* component;
        void* typed;  // the component as the type asked for: a base may lie at an offset
    };

    // Every later query sees the world's components anew.
    void Invalidate() { ++version_; }

    template <class T>
    const std::vector<Match>& Of(const std::vector<Component*>& components) {
        Entry& entry = entries_[std::type_index(typeid(T))];
        if (entry.version != version_) {
            entry.matches.clear();
            for (Component* component : components) {
                if (T* typed = dynamic_cast<T*>(component))
                    entry.matches.push_back({component, typed});
            }
            entry.version = version_;
        }
        return entry.matches;
    }

private:
    struct Entry {
        std::uint64_t version = 0;
        std::vector<Match> matches;
    };
    std::uint64_t version_ = 1;
    std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace engine
