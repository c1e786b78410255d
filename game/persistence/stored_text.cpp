/*
 * Carries text between the device store and the stored values without looking inside it, and
 * writes the persistence log lines. The log functions do not check the switch themselves, so
 * callers ask IsLogEnabled first.
 */
#include "game/persistence/stored_text.h"

#include "engine/core/log.h"
#include "engine/platform/trace.h"
#include "engine/storage/key_value_store.h"

namespace game::stored_text {
namespace {

// The local static gives the getter and the setter one shared flag for the whole process.
bool& LogSwitch() {
    static bool enabled = false;
    return enabled;
}

}  // namespace

std::string Read(std::string_view key) {
    return engine::KeyValueStore::Device().Get(key).value_or(std::string());
}

void Write(std::string_view key, std::string_view text) {
    engine::KeyValueStore::Device().Set(key, text);
    engine::Trace::Write("save", key);
}

std::string CorruptKey(std::string_view key) {
    return std::string(key) + ".corrupt";
}

// The text under the original key stays until that key is next written. A later unreadable text of
// the same key replaces the copy kept here.
void SetAsideUnreadable(std::string_view key, std::string_view text, std::string_view reason) {
    const std::string corruptKey = CorruptKey(key);
    Write(corruptKey, text);
    engine::Log::Warning("Stored value '" + std::string(key) + "' is unreadable (" +
                         std::string(reason) + "); it starts from its default, and the text was " +
                         "kept under '" + corruptKey + "'");
}

bool IsLogEnabled() {
    return LogSwitch();
}

void SetLogEnabled(bool enabled) {
    LogSwitch() = enabled;
}

void LogSave(std::string_view version, std::string_view key, std::string_view valueText) {
    engine::Log::Info("Save:  v. " + std::string(version) + " " + std::string(key) + " = " +
                      std::string(valueText));
}

void LogResolved(std::string_view oldText, std::string_view newText) {
    engine::Log::Info("Resolved from: " + std::string(oldText) + " to: " + std::string(newText));
}

}  // namespace game::stored_text
