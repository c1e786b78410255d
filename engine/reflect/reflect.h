#pragma once

#include <concepts>
#include <string_view>
#include <utility>

// A record or component lists its design-time fields once, in declaration order:
//
//   struct Upgrade {
//       int price = 10;
//       float effect = 1.5f;
//       template <class V> void Reflect(V& v) { v("price", price); v("effect", effect); }
//   };
//
// That one list serves loading from asset files, cloning templates and the JSON serializer.
// A derived record calls its base's Reflect first, so fields keep declaration order.
namespace engine::reflect {

namespace detail {
struct ProbeVisitor {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class Visitor>
struct ConstView {
    Visitor& visitor;
    template <class T>
    void operator()(std::string_view name, T& field) {
        visitor(name, std::as_const(field));
    }
};
}  // namespace detail

template <class T>
concept Reflected = requires(T& object, detail::ProbeVisitor& visitor) {
    object.Reflect(visitor);
};

// Calls visitor(name, field) for every field, in declaration order.
template <Reflected T, class Visitor>
void ForEachField(T& object, Visitor&& visitor) {
    object.Reflect(visitor);
}

// The same for a read-only object: the visitor sees const fields.
template <Reflected T, class Visitor>
void ForEachField(const T& object, Visitor&& visitor) {
    detail::ConstView<Visitor> view{visitor};
    const_cast<T&>(object).Reflect(view);
}

}  // namespace engine::reflect
