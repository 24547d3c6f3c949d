#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace bench {

/// A saved game as plain SQL for prefs.sqlite, which any SQLite client can read back.
namespace SaveFile {

/// Makes prefs.sqlite in the data folder from the SQL text; throws when the text fails.
void Load(const std::filesystem::path& sqlFile, const std::filesystem::path& dataFolder);
/// The text stored under the key in the data folder's store, or empty.
std::string ReadText(const std::filesystem::path& dataFolder, const std::string& key);
void WriteNumber(const std::filesystem::path& dataFolder, const std::string& key, double value);
/// Writes the data folder's store as SQL, with the given keys set to these texts.
void Dump(const std::filesystem::path& dataFolder, const std::filesystem::path& sqlFile,
          const std::map<std::string, std::string>& textOverrides = {});

}  // namespace SaveFile

}  // namespace bench
