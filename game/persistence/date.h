#pragma once

#include <chrono>
#include <string>

namespace game::save {

// A moment as a local date and time, kept twice: as a value and as text. Only the text reaches
// the store, so after loading dateTime is back at its default and users parse dateTimeString.
struct Date {
    std::chrono::local_seconds dateTime{};
    std::string dateTimeString;

    template <class V>
    void Reflect(V& v) {
        v("dateTimeString", dateTimeString);
    }
};

// The moment every reward clock starts from on a new device: 20 June 2021, 18:30:25.
Date DefaultDate();

}  // namespace game::save
