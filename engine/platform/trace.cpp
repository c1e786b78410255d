/*
 * Turns events of a run into lines of JSON in one open file. Start opens the file and hands its
 * stream to a Trace held by the world; Write looks that Trace up through the current world and
 * passes the event to Record, which builds the whole line in memory before the stream sees it.
 * Texts are quoted by the JSON library, while numbers, brackets and commas are put in by hand, so
 * Record and AppendValue together keep the line valid.
 */
#include "engine/platform/trace.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace engine {
namespace {

// Texts through the JSON library, so every name is escaped as JSON wants; a text that is not
// valid UTF-8 still makes a line that reads back.
void AppendText(std::string& line, std::string_view text) {
    line += nlohmann::json(std::string(text))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The shortest decimal that reads back as the same float: 0.1f is written 0.1, not as the
// double nearest to it. JSON has no infinities, so they are null.
void AppendNumber(std::string& line, float value) {
    if (!std::isfinite(value)) {
        line += "null";
        return;
    }
    // A float in its shortest form needs about 15 characters at most ("-1.1754944e-38"), so the
    // buffer cannot run out and the error code is left unread.
    char text[32];
    line.append(text, std::to_chars(text, text + sizeof(text), value).ptr);
}

void AppendValue(std::string& line, const TraceValue& value) {
    std::visit(
        [&line](const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, std::nullptr_t>) {
                line += "null";
            } else if constexpr (std::is_same_v<Member, bool>) {
                line += member ? "true" : "false";
            } else if constexpr (std::is_same_v<Member, int>) {
                line += std::to_string(member);
            } else if constexpr (std::is_same_v<Member, float>) {
                AppendNumber(line, member);
            } else if constexpr (std::is_same_v<Member, std::string_view>) {
                AppendText(line, member);
            } else {
                // A type added to TraceValue without a branch of its own stops the build here
                // instead of being written as a vector.
                static_assert(std::is_same_v<Member, Vector3>);
                line += '[';
                AppendNumber(line, member.x);
                line += ',';
                AppendNumber(line, member.y);
                line += ',';
                AppendNumber(line, member.z);
                line += ']';
            }
        },
        value);
}

}  // namespace

Result<Trace*> Trace::Start(World& world, const std::filesystem::path& path) {
    // Cleared first, or a failed open that sets no errno would report the reason of some earlier
    // failure.
    errno = 0;
    std::ofstream file(path, std::ios::trunc);
    if (!file) {
        const std::string reason = errno != 0 ? std::strerror(errno) : "not writable";
        return Error{"cannot open the trace file '" + path.string() + "': " + reason};
    }
    return &world.AddSystem<Trace>(world.time(), std::move(file));
}

void Trace::Write(std::string_view kind, std::string_view name,
                  std::initializer_list<TraceMember> members) {
    World* world = World::Current();
    if (Trace* trace = world ? world->System<Trace>() : nullptr) {
        trace->Record(kind, name, members);
    }
}

// The clock is kept by reference, so each record reads the frame count of its own moment; the Time
// must outlive the trace.
Trace::Trace(const Time& time, std::ofstream file) : time_(time), file_(std::move(file)) {}

void Trace::Record(std::string_view kind, std::string_view name,
                   std::initializer_list<TraceMember> members) {
    // In frame 12, kind "ui", name "open" and a member "ok" of true give
    // {"frame":12,"kind":"ui","name":"open","ok":true}.
    std::string line = "{\"frame\":" + std::to_string(time_.frameCount()) + ",\"kind\":";
    AppendText(line, kind);
    line += ",\"name\":";
    AppendText(line, name);
    for (const TraceMember& member : members) {
        line += ',';
        AppendText(line, member.name);
        line += ':';
        AppendValue(line, member.value);
    }
    line += "}\n";
    file_ << line;
    file_.flush();
}

}  // namespace engine
