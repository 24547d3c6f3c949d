#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace engine {

/// prefs.sqlite in the data folder: the table `prefs(key TEXT PRIMARY KEY, value)`, each value stored as INTEGER, REAL
/// or TEXT. One process at a time holds the folder, through an advisory lock that the system drops when the process
/// dies. A folder that cannot be used yet leaves the store empty, and every write tries to open it again.
class PreferenceFile {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";
    static constexpr std::string_view kLockName = "prefs.lock";

    /// Throws when another process holds the folder. A damaged file is moved aside, and the store starts empty.
    explicit PreferenceFile(std::filesystem::path folder);
    PreferenceFile(const PreferenceFile&) = delete;
    ~PreferenceFile();

    /// What the file held when it was opened.
    Preferences::Values TakeLoaded() { return std::move(loaded); }
    bool WasDamaged() const { return wasDamaged; }

    /// Writes the `changed` keys as they stand in `values`, deleting those it lacks, in one transaction. Returns why it
    /// failed, or nothing; after a failure the file is as it was. A file that could not be read at the start and holds
    /// preferences when it can be opened later is never written: it waits for the next start.
    std::optional<std::string> Write(const Preferences::Values& values,
                                     const std::set<std::string, std::less<>>& changed);

private:
    /// Why it could not, or nothing.
    std::optional<std::string> Lock();
    std::optional<std::string> Open();
    /// Why the open file is not a store of preferences, or nothing; fills `loaded`.
    std::optional<std::string> Read();
    void ReadRows();
    void MoveAside(std::string_view problem);
    void Close();

    std::filesystem::path folder;
    std::filesystem::path path;
    sqlite3* database = nullptr;
    int lockHandle = -1;
    Preferences::Values loaded;
    bool wasDamaged = false;
    /// The file could not be opened at the start, so the game began without what it holds.
    bool unreadAtStart = false;
};

}  // namespace engine
