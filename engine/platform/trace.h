#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "engine/core/result.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine {

// One member of a trace record. Texts are read during the call only, so a caller's temporary
// is fine.
using TraceValue = std::variant<std::nullptr_t, bool, int, float, std::string_view, Vector3>;

struct TraceMember {
    std::string_view name;
    TraceValue value;
};

// The game's own record of a run, for tests, designers and bug reports: one JSON line per thing
// that happened, {"frame":N,"kind":KIND,"name":NAME, ...members}, with the frame from the
// world's frame count. Each line is flushed as it is written, so a killed run keeps every line
// it finished. Areas write through Write; in a run without a trace that is one test and
// nothing more.
class Trace final : public WorldSystem {
public:
    // Starts writing path afresh in world, once per world; it is that world's
    // world.System<Trace>(). The error names the file when it cannot be opened.
    static Result<Trace*> Start(World& world, const std::filesystem::path& path);

    // A record in the current world's trace, if it has one.
    static void Write(std::string_view kind, std::string_view name,
                      std::initializer_list<TraceMember> members = {});

    Trace(const Time& time, std::ofstream file);

    void Record(std::string_view kind, std::string_view name,
                std::initializer_list<TraceMember> members = {});

private:
    const Time& time_;
    std::ofstream file_;
};

}  // namespace engine
