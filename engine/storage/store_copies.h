#pragma once

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/result.h"

namespace engine {

// The copies a store keeps beside its file: the last state that read back whole, and the
// damaged files it found, so that nothing a player had is ever deleted by the game itself.

// Writes the open database into file.last-good with SQLite's online backup.
Result<void> WriteLastGoodCopy(sqlite3* database, const std::filesystem::path& file);

// Copies file and its log to file.damaged-N and file-wal.damaged-N, N the first number not yet
// used, and returns the name of the first copy.
Result<std::filesystem::path> KeepDamagedCopies(const std::filesystem::path& file);

// Puts the last-good copy in place of file, with no log beside it. False when there is none.
bool RestoreLastGoodCopy(const std::filesystem::path& file);

}  // namespace engine
