/*
 * Loads a SQLite table of preferences into memory and writes changed keys back to it. The
 * constructor and Write both go through Open, which takes the folder lock, reads the file and, if
 * it is damaged, moves it aside and reads a new one. A non-null database means that all this
 * succeeded, and Open then does nothing. The lock is kept from its first success until the
 * destructor, even while the database is closed. SQLite failures travel as exceptions inside and
 * leave as texts; only a folder held by another process makes the constructor throw.
 */
#include "engine/storage/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

namespace {

/// A flush waits this long for another client of the file, such as a viewer, before it fails and waits for the next.
constexpr int kBusyTimeoutMs = 100;
// Completed by a number and the extension, as in prefs.damaged-1.sqlite.
constexpr std::string_view kDamagedStem = "prefs.damaged-";
// SQLite names its companion files by appending to the whole database name: prefs.sqlite-wal and
// prefs.sqlite-shm.
constexpr std::string_view kWalSuffix = "-wal";
constexpr std::string_view kSharedMemorySuffix = "-shm";

// Carries the result code so that Open can tell damage from a passing failure.
struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& text) : std::runtime_error(text), code(code) {}
    int code;
};

/// A database that holds something other than the store.
struct WrongShape : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A type of its own, because this failure must stop the constructor while the others only leave
// the store empty.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsDamage(int code) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB, 267, gives 11,
    // which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void Check(sqlite3* database, int code, std::string_view doing) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    // The connection's own message is more exact; without a connection only the general text for
    // the code is left.
    throw SqlError(code, fmt::format("{}: {}", doing, database ? sqlite3_errmsg(database) : sqlite3_errstr(code)));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr), sql);
}

// Owns one prepared statement. It must end before the connection is closed, which the narrow
// scopes in Read and Write see to. If preparing fails, SQLite leaves the handle null and there is
// nothing to finalize.
class Statement {
public:
    Statement(sqlite3* database, std::string_view sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &handle, nullptr), sql);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    /// True while there is a row to read.
    bool Step() {
        const int code = sqlite3_step(handle);
        Check(database, code, sqlite3_sql(handle));
        return code == SQLITE_ROW;
    }
    void Reset() {
        // A statement must be reset before it can be bound again, and the reset alone keeps the
        // old bindings. Its result is ignored because it only repeats an error that Step has
        // already thrown.
        sqlite3_reset(handle);
        sqlite3_clear_bindings(handle);
    }
    void BindText(int index, std::string_view text) {
        Check(database, sqlite3_bind_text(handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
              "bind");
    }
    // The held type decides the stored type, and ReadRows relies on it to restore the same
    // alternative. SQLite stores a double that is not a number as NULL.
    void Bind(int index, const Preferences::Value& value) {
        const int code = std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::same_as<T, std::int64_t>) {
                    return sqlite3_bind_int64(handle, index, held);
                } else if constexpr (std::same_as<T, double>) {
                    return sqlite3_bind_double(handle, index, held);
                } else {
                    return sqlite3_bind_text(handle, index, held.data(), static_cast<int>(held.size()),
                                             SQLITE_TRANSIENT);
                }
            },
            value);
        Check(database, code, "bind");
    }
    std::string Text(int column) const {
        // Read by length and not up to a zero byte, so text with zeros inside comes back whole.
        // SQLite gives a null pointer for an empty value, which becomes an empty string.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(handle, column))) : std::string();
    }
    sqlite3_stmt* Handle() const { return handle; }

private:
    sqlite3* database;
    sqlite3_stmt* handle = nullptr;
};

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    // Appends to the file name, where the / operator would add a path component.
    result += suffix;
    return result;
}

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path folderPath)
    : folder(std::move(folderPath)), path(folder / kFileName) {
    try {
        if (auto problem = Open()) {
            Log::Error(fmt::format("The preferences cannot be read or kept: {}", *problem));
            // The object stays usable: Write tries to open the file again, and this flag makes it
            // check first what the file holds.
            unreadAtStart = true;
        }
    } catch (const FolderInUse& error) {
        throw std::runtime_error(error.what());
    }
}

PreferenceFile::~PreferenceFile() {
    Close();
    // Closing the handle drops the lock, so it comes after the database is closed and no other
    // process gets in before.
    if (lockHandle >= 0) ::close(lockHandle);
}

std::optional<std::string> PreferenceFile::Write(const Preferences::Values& values,
                                                 const std::set<std::string, std::less<>>& changed) {
    try {
        if (auto problem = Open()) return problem;
    } catch (const FolderInUse& error) {
        return error.what();
    }
    if (unreadAtStart) {
        // What this run holds began without the saved game: written over it, it would replace the player's progress.
        if (!loaded.empty()) {
            return fmt::format("{} could not be read at the start; what it holds is kept for the next start",
                               path.string());
        }
        // The file turned out to hold no preferences, so nothing can be overwritten and later
        // writes skip this check.
        unreadAtStart = false;
    }
    try {
        // Takes the write lock at once, so a file busy with another client fails here, before any
        // row is touched.
        Execute(database, "BEGIN IMMEDIATE");
        Statement remove(database, "DELETE FROM prefs WHERE key = ?1");
        Statement insert(database, "INSERT INTO prefs(key, value) VALUES(?1, ?2)");
        for (const std::string& key : changed) {
            // Delete, then insert, so that a table made by hand without a unique key still holds one row a key.
            remove.BindText(1, key);
            remove.Step();
            remove.Reset();
            const auto found = values.find(key);
            // A changed key without a value was deleted, and the removal above is all it needs.
            if (found == values.end()) continue;
            insert.BindText(1, key);
            insert.Bind(2, found->second);
            insert.Step();
            insert.Reset();
        }
        Execute(database, "COMMIT");
        return std::nullopt;
    } catch (const SqlError& error) {
        // Both statements are already finalized here, as they belong to the try block. If BEGIN
        // itself failed there is no transaction, and the error of this call is ignored.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        return error.what();
    }
}

std::optional<std::string> PreferenceFile::Lock() {
    // A lock taken by an earlier attempt is still held, even if opening the database failed after
    // it.
    if (lockHandle >= 0) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return fmt::format("cannot make the folder {}: {}", folder.string(), error.message());
    const std::filesystem::path lockPath = folder / kLockName;
    // With O_CLOEXEC, a program started by the game does not inherit the handle and so cannot keep
    // the lock after the game ends.
    const int handle = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (handle < 0) return fmt::format("cannot open {}: {}", lockPath.string(), std::strerror(errno));
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may change errno.
        const int reason = errno;
        ::close(handle);
        if (reason == EWOULDBLOCK) {
            throw FolderInUse(fmt::format("Another copy of the game is running on the data folder {}. Close it first.",
                                          folder.string()));
        }
        return fmt::format("cannot lock {}: {}", lockPath.string(), std::strerror(reason));
    }
    lockHandle = handle;
    return std::nullopt;
}

std::optional<std::string> PreferenceFile::Open() {
    if (database) return std::nullopt;
    if (auto problem = Lock()) return problem;
    std::string damage;
    try {
        if (auto problem = Read()) {
            // A sound database of the wrong shape is treated like a damaged one and moved aside as
            // well.
            damage = *problem;
        } else {
            return std::nullopt;
        }
    } catch (const SqlError& error) {
        Close();
        // Other failures, such as a busy file, leave the file in place, and the next write tries
        // again.
        if (!IsDamage(error.code)) return error.what();
        damage = error.what();
    }
    Close();
    // Rows read before the damage was met must not mix with the new, empty store.
    loaded.clear();
    MoveAside(damage);
    if (!wasDamaged) return fmt::format("{} is damaged ({}) and cannot be moved aside", path.string(), damage);
    try {
        // The path is free after the move, so this read creates a new file.
        if (auto problem = Read()) {
            Close();
            return problem;
        }
        return std::nullopt;
    } catch (const SqlError& error) {
        Close();
        return error.what();
    }
}

// Reports a wrong shape as text and throws SqlError for failures of SQLite. The checks and the
// rows come before the first statement that changes the file.
std::optional<std::string> PreferenceFile::Read() {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int opened = sqlite3_open_v2(path.c_str(), &database, kFlags, nullptr);
    if (opened != SQLITE_OK) {
        const std::string problem = fmt::format("cannot open {}: {}", path.string(), sqlite3_errstr(opened));
        // SQLite may hand out a connection even when opening fails, and it has to be closed.
        Close();
        throw SqlError(opened, problem);
    }
    sqlite3_busy_timeout(database, kBusyTimeoutMs);

    bool hasStore = false;
    bool hasOthers = false;
    {
        // Opening does not yet read the content, so a file that is no database fails here, at the
        // first query.
        Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (tables.Step()) (tables.Text(0) == "prefs" ? hasStore : hasOthers) = true;
    }
    // A file with no tables at all passes as a new store, and other tables beside prefs do no
    // harm.
    if (hasOthers && !hasStore) return "it holds other tables than prefs";
    if (hasStore) {
        std::set<std::string> columns;
        {
            Statement shape(database, "SELECT name FROM pragma_table_info('prefs')");
            while (shape.Step()) columns.insert(shape.Text(0));
        }
        // Compared as sets, so the order and the declared types of the columns do not matter.
        if (columns != std::set<std::string>{"key", "value"}) {
            return "its table prefs has other columns than key and value";
        }
        ReadRows();
    }
    // Only a file found sound is changed: one moved aside stays as it was found.
    Execute(database, "PRAGMA journal_mode = WAL");
    // Durable across a crash of the game; only a power cut may lose the last flush, and never half of it.
    Execute(database, "PRAGMA synchronous = NORMAL");
    // The value column has no declared type, so SQLite keeps integers, reals and texts as they
    // were bound.
    if (!hasStore) Execute(database, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    return std::nullopt;
}

void PreferenceFile::ReadRows() {
    Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.Step()) {
        // SQLite allows NULL in a TEXT primary key; such a row has no name to be read by.
        if (sqlite3_column_type(rows.Handle(), 0) == SQLITE_NULL) continue;
        std::string key = rows.Text(0);
        switch (sqlite3_column_type(rows.Handle(), 1)) {
            case SQLITE_INTEGER:
                loaded[std::move(key)] = sqlite3_column_int64(rows.Handle(), 1);
                break;
            case SQLITE_FLOAT:
                loaded[std::move(key)] = sqlite3_column_double(rows.Handle(), 1);
                break;
            case SQLITE_NULL:
                break;  // a float that was not a number, which reads as absent
            default:
                // Texts, and blobs from a file made elsewhere, both become strings. If a key has
                // several rows, the last one read wins.
                loaded[std::move(key)] = rows.Text(1);
                break;
        }
    }
}

// Takes the first free number: with 1 in use the file becomes prefs.damaged-2.sqlite. A leftover
// log alone also makes a number count as used, since SQLite would take it for the log of the moved
// file.
void PreferenceFile::MoveAside(std::string_view problem) {
    std::filesystem::path target;
    for (int number = 1;; ++number) {
        target = folder / fmt::format("{}{}.sqlite", kDamagedStem, number);
        std::error_code error;
        if (!std::filesystem::exists(target, error) && !std::filesystem::exists(WithSuffix(target, kWalSuffix), error))
            break;
    }
    std::error_code error;
    std::filesystem::rename(path, target, error);
    // Leaves wasDamaged as it is, and neither the log nor the shared memory file is touched.
    if (error) return;
    // The log belongs to the damaged file: replayed over a new one it would bring the damage back.
    if (std::filesystem::exists(WithSuffix(path, kWalSuffix), error)) {
        std::filesystem::rename(WithSuffix(path, kWalSuffix), WithSuffix(target, kWalSuffix), error);
    }
    // This is only an index into the log, and SQLite builds it anew when needed.
    std::filesystem::remove(WithSuffix(path, kSharedMemorySuffix), error);
    wasDamaged = true;
    Log::Error(fmt::format("The preferences in {} were damaged ({}): moved to {}, and the game starts afresh",
                           path.string(), problem, target.filename().string()));
}

void PreferenceFile::Close() {
    if (database) sqlite3_close_v2(database);
    // Null tells Open to start over, and makes a second Close do nothing. The folder lock is not
    // released here.
    database = nullptr;
}

}  // namespace engine
