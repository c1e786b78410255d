/*
 * Sends each line to stderr if its level is high enough, and to the listeners whatever its level.
 * One process-wide state holds the echo level and the listeners. LogCapture is itself a listener,
 * registered by its constructor and removed by its destructor.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    LogLevel echoLevel = LogLevel::Warning;
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& State() {
    // Built on first use, so a line logged during static initialization already finds its state.
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (level >= state.echoLevel) {
        // A string_view need not end in a null character, so the precision limits how much is
        // printed.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                     text.data());
    }
    if (state.listeners.empty()) return;
    const LogEntry entry{level, std::string(text)};
    // A listener may remove itself while we walk the list.
    auto listeners = state.listeners;
    // Since this walks the copy, a listener added by another listener first hears the next line.
    for (auto& [id, listener] : listeners) listener(entry);
}

void Log::SetEchoLevel(LogLevel level) {
    State().echoLevel = level;
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    const int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& listeners = State().listeners;
    // An id that is not registered matches nothing, so removing twice is harmless.
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture()
    : listenerId_(Log::AddListener([this](const LogEntry& entry) { entries_.push_back(entry); })) {}

LogCapture::~LogCapture() {
    Log::RemoveListener(listenerId_);
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        // An empty fragment is found in every text, so it matches whenever an entry has the level.
        return entry.level == level && entry.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [level](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
