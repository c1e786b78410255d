#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine::testing {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// What a killed process leaves of a store it still has open: the file, its log and the log's
// index, copied while the store lives.
inline void CopyLiveStore(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::copy_file(from.string() + suffix, to.string() + suffix,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace engine::testing
