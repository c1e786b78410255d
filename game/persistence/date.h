#pragma once

#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace game::save {

// A local moment kept twice: as a value and as text in the one fixed date format. Only the text
// reaches the store, so after loading dateTime is the minimum moment and users parse
// dateTimeString.
struct Date {
    engine::DateTime dateTime;
    std::string dateTimeString;

    template <class V>
    void Reflect(V& v) {
        v("dateTime", dateTime);
        v("dateTimeString", dateTimeString);
    }
};

// The moment every reward clock starts from on a new device: 20 June 2021, 18:30:25.
Date DefaultDate();

// The moment a stored date names, read from its text. A text that cannot be read counts as
// the default moment (so a cool-down counts as over), with one warning naming the key the
// first time in the run.
engine::DateTime ReadMoment(const Date& date, std::string_view key);

}  // namespace game::save
