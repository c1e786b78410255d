/*
 * Holds the sample records that the JSON reading and writing tests share. Reflect passes each
 * field with its name to a visitor, and the order of those calls is the order of members in
 * written text. The defaults matter, because tests expect them for members a text leaves out.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::json::test {

// Written and read as its number, so the gaps and the negative value are part of what is tested.
enum class Element { None = -1, Fire = 0, Stone = 1, Radiation = 21 };

// Stands for a date-time: a type the serializer leaves alone.
struct Moment {
    using NotSerialized = void;
    std::int64_t ticks = 0;
    bool operator==(const Moment&) const = default;
};

struct Level {
    int price = 10;
    float effect = 1.5f;
    Element element = Element::Fire;
    bool operator==(const Level&) const = default;
    template <class V>
    void Reflect(V& v) {
        v("price", price);
        v("effect", effect);
        v("element", element);
    }
};

struct Sequence {
    std::string name = "default";
    std::vector<Level> levels;
    std::vector<std::vector<int>> grid;
    Moment created;
    bool looped = false;
    double scale = 1.0;
    bool operator==(const Sequence&) const = default;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("levels", levels);
        v("grid", grid);
        // Named like the other fields even though its type is NotSerialized; leaving it out is up
        // to the visitor.
        v("created", created);
        v("looped", looped);
        v("scale", scale);
    }
};

template <class T>
struct Stored {
    std::string m_Version;
    T m_Value{};
    template <class V>
    void Reflect(V& v) {
        v("m_Version", m_Version);
        v("m_Value", m_Value);
    }
};

}  // namespace engine::json::test
