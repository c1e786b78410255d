#pragma once

#include <string>

namespace game::save {

// Which build of the application made the save.
struct AppInfo {
    std::string version;

    template <class V>
    void Reflect(V& v) {
        v("version", version);
    }
};

}  // namespace game::save
