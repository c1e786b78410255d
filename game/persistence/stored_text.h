#pragma once

#include <string>
#include <string_view>

// The raw side of a stored value: its text in the device store and the persistence log lines.
namespace game::stored_text {

// The text under key; an absent key reads as the empty text, which means "nothing stored".
std::string Read(std::string_view key);
void Write(std::string_view key, std::string_view text);

// Where an unreadable text is kept so that no progress disappears without a trace.
std::string CorruptKey(std::string_view key);
// Copies text to CorruptKey(key) and warns once, naming the key and why it was unreadable.
void SetAsideUnreadable(std::string_view key, std::string_view text, std::string_view reason);

// The persistence log lines; off unless a debugging session turns them on.
bool IsLogEnabled();
void SetLogEnabled(bool enabled);
void LogSave(std::string_view version, std::string_view key, std::string_view valueText);
void LogResolved(std::string_view oldText, std::string_view newText);

}  // namespace game::stored_text
