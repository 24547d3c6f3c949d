/*
 * Builds the game's preference store from SQL text, writes it back as such text, and reads or sets
 * single values in it. Every function opens its own connection through Database and closes it
 * before returning, so the calls share nothing but the file, and a game can open the store
 * afterwards. The store is one table, prefs, with a text key and a value of any type; Dump keeps
 * those types so that Load restores them.
 */
#include "bench/SaveFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/storage/PreferenceFile.h"

namespace bench::SaveFile {

namespace {

// Owns one connection and turns a failure to open or to execute into an exception. It is not
// copied, as two owners would close the same handle.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &handle) != SQLITE_OK) Fail("cannot open " + file.string());
    }
    Database(const Database&) = delete;
    ~Database() { sqlite3_close(handle); }

    void Execute(const std::string& sql) {
        char* problem = nullptr;
        if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &problem) != SQLITE_OK) {
            // Copied first, because the message belongs to SQLite and must be freed before Fail
            // throws.
            const std::string text = problem ? problem : "failed";
            sqlite3_free(problem);
            Fail(text);
        }
    }
    sqlite3* Handle() const { return handle; }

private:
    [[noreturn]] void Fail(const std::string& why) const { throw std::runtime_error("the save's SQL: " + why); }

    sqlite3* handle = nullptr;
};

// Makes an SQL literal by doubling each single quote: it's becomes 'it''s'.
std::string Quote(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c;
        if (c == '\'') quoted += '\'';
    }
    return quoted + "'";
}

}  // namespace

void Load(const std::filesystem::path& sqlFile, const std::filesystem::path& dataFolder) {
    std::ifstream in(sqlFile);
    if (!in) throw std::runtime_error("cannot read " + sqlFile.string());
    std::stringstream text;
    text << in.rdbuf();
    // SQLite creates a missing file but not a missing folder.
    std::filesystem::create_directories(dataFolder);
    // The temporary closes the store at the end of this statement. Text from Dump creates the
    // table outright, so it fails on a folder whose store already has one.
    Database(dataFolder / engine::PreferenceFile::kFileName).Execute(text.str());
}

std::string ReadText(const std::filesystem::path& dataFolder, const std::string& key) {
    Database database(dataFolder / engine::PreferenceFile::kFileName);
    sqlite3_stmt* row = nullptr;
    // In a store without the table this leaves row null; the calls below then only return errors,
    // and the result is empty.
    sqlite3_prepare_v2(database.Handle(), "SELECT value FROM prefs WHERE key = ?1", -1, &row, nullptr);
    sqlite3_bind_text(row, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::string text;
    // A stored NULL gives a null pointer, which must not reach the string; it reads as empty, like
    // a missing key. A number comes back as its text.
    if (sqlite3_step(row) == SQLITE_ROW && sqlite3_column_text(row, 0))
        text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    // Comes before the connection closes, since sqlite3_close refuses while a statement is open.
    sqlite3_finalize(row);
    return text;
}

void WriteNumber(const std::filesystem::path& dataFolder, const std::string& key, double value) {
    Database database(dataFolder / engine::PreferenceFile::kFileName);
    // The folder of a new game has no table yet.
    database.Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    database.Execute(fmt::format("INSERT OR REPLACE INTO prefs VALUES({}, {})", Quote(key), value));
}

void Dump(const std::filesystem::path& dataFolder, const std::filesystem::path& sqlFile,
          const std::map<std::string, std::string>& textOverrides) {
    Database database(dataFolder / engine::PreferenceFile::kFileName);
    sqlite3_stmt* rows = nullptr;
    // The value's type is asked for along with it, so that numbers are not written as text. The
    // order by key makes equal stores give equal files.
    sqlite3_prepare_v2(database.Handle(), "SELECT key, value, typeof(value) FROM prefs ORDER BY key", -1, &rows,
                       nullptr);
    std::ofstream out(sqlFile);
    out << "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);\n";
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
        std::string value;
        // An override wins whatever the stored type, but only for a key that the store holds: the
        // loop runs over its rows and adds none.
        if (const auto found = textOverrides.find(key); found != textOverrides.end()) {
            value = Quote(found->second);
        } else if (type == "integer") {
            value = std::to_string(sqlite3_column_int64(rows, 1));
        } else if (type == "real") {
            value = fmt::format("{}", sqlite3_column_double(rows, 1));
            // A whole real such as 2.0 is formatted as "2", which would come back as an integer;
            // ".0" keeps it real. An exponent, as in 1e+20, already does.
            if (value.find_first_of(".en") == std::string::npos) value += ".0";
        } else if (type == "null") {
            value = "NULL";
        } else {
            value = Quote(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
        }
        out << "INSERT INTO prefs VALUES(" << Quote(key) << ", " << value << ");\n";
    }
    sqlite3_finalize(rows);
    if (!out) throw std::runtime_error("cannot write " + sqlFile.string());
}

}  // namespace bench::SaveFile
