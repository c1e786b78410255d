#include "engine/platform/remote_config_file.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/json/nesting_limit.h"

namespace engine {
namespace {

// The parser counts the characters it read; the last of them stopped it.
std::string Position(const std::string& text, std::size_t charactersRead) {
    const std::size_t offset = std::min(charactersRead > 0 ? charactersRead - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The parser's message without its own prefix of exception id and position.
std::string Reason(const nlohmann::json::parse_error& error) {
    const std::string message = error.what();
    const std::size_t column = message.find("column");
    const std::size_t colon = message.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// "[json.exception.out_of_range.406] number overflow parsing '1e999'" without its id.
std::string WithoutId(const nlohmann::json::exception& error) {
    const std::string message = error.what();
    const std::size_t end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

}  // namespace

Result<std::string> ReadRemoteConfigFile(const std::filesystem::path& path) {
    const std::string name = "remote configuration '" + path.string() + "'";
    std::error_code ignored;
    // A folder opens as a stream that reads nothing, which would look like an empty text.
    if (std::filesystem::is_directory(path, ignored))
        return Error{name + " is a folder, not a file"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return Error{name + ": cannot be read"};
    std::ostringstream contents;
    contents << file.rdbuf();
    const std::string text = contents.str();
    if (const auto tooDeep = json::FirstTooDeep(text)) {
        return Error{name + ": " + Position(text, *tooDeep + 1) + ": nested deeper than " +
                     std::to_string(json::kMaxNesting) + " levels"};
    }
    // The parser reports syntax errors by throwing; they are turned into a result right here.
    try {
        const nlohmann::ordered_json config = nlohmann::ordered_json::parse(text);
        if (!config.is_object()) return Error{name + ": line 1, column 1: expected an object"};
        return config.dump();
    } catch (const nlohmann::json::parse_error& error) {
        return Error{name + ": " + Position(text, error.byte) + ": " + Reason(error)};
    } catch (const nlohmann::json::exception& error) {
        // A number too large for a double ("1e999") is refused once it has been read, without
        // a position; uncaught it ended the game at start-up.
        return Error{name + ": " + WithoutId(error)};
    }
}

}  // namespace engine
