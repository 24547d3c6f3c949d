/*
 * Tests the preference store against real SQLite files: values stay in memory until a flush, come
 * back after a restart, and survive files that are damaged, locked or unwritable. An application
 * opens its store at the first Service<Preferences>() call, so a test that needs a prepared file
 * or expects an error on opening arranges it before that call. A restart brings a new application,
 * after which the service must be fetched again. Raw SQLite connections and byte helpers prepare
 * and inspect the file independently of the store.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/storage/PreferenceFile.h"
#include "support/Sandbox.h"

using engine::Preferences;
using engine::Service;

namespace {

/// A second connection to prefs.sqlite, as any other SQLite client would open it.
class RawFile {
public:
    explicit RawFile(const std::filesystem::path& folder) {
        sqlite3_open((folder / "prefs.sqlite").c_str(), &database);
    }
    // The destructor closes the handle, so a copy would close it twice.
    RawFile(const RawFile&) = delete;
    ~RawFile() { sqlite3_close(database); }

    void Execute(const std::string& sql) const {
        char* problem = nullptr;
        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &problem);
        // SQLite sets the message only on failure, so a null pointer means that every statement
        // ran.
        EXPECT_EQ(problem, nullptr) << problem;
        // The message is SQLite's own allocation and must go back through sqlite3_free, which
        // ignores null.
        sqlite3_free(problem);
    }
    /// The first column of each row, as text.
    std::vector<std::string> Query(const std::string& sql) const {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        // An unfinalized statement would keep sqlite3_close from closing the connection.
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* database = nullptr;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // when the function returns. Former content is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

TEST(Preferences, ReadsBackEveryTypeAfterAFlushAndARestart) {
    Sandbox game;
    Preferences& prefs = Service<Preferences>();
    // Flushed before it is deleted, so the second flush has to remove a row from the file and not
    // just forget a pending value.
    prefs.SetString("Gone", "flushed once, then deleted");
    ASSERT_TRUE(prefs.Flush());
    prefs.SetInt("Level", -7);
    prefs.SetFloat("MoneyOn_Lobby.Reception_Hotel_1", 0.1f);
    prefs.SetString("Save", R"({"name": "Café ✓"})");
    prefs.SetString("Empty", "");
    prefs.DeleteKey("Gone");
    ASSERT_TRUE(prefs.Flush());

    game.Restart();
    Preferences& again = Service<Preferences>();
    EXPECT_EQ(again.GetInt("Level"), -7);
    // Exact equality holds because a float widened to SQLite's 8-byte real and narrowed again
    // keeps its value.
    EXPECT_EQ(again.GetFloat("MoneyOn_Lobby.Reception_Hotel_1"), 0.1f);
    EXPECT_EQ(again.GetString("Save"), R"({"name": "Café ✓"})");
    EXPECT_TRUE(again.HasKey("Empty"));
    EXPECT_FALSE(again.HasKey("Gone"));
    EXPECT_FALSE(again.WasDamaged());

    RawFile file(game.DataFolder());
    // typeof gives the storage class of each value, which shows that the type is kept in the file
    // itself and not only in the key.
    EXPECT_THAT(
        file.Query("SELECT key || ' ' || typeof(value) FROM prefs ORDER BY key"),
        testing::ElementsAre("Empty text", "Level integer", "MoneyOn_Lobby.Reception_Hotel_1 real", "Save text"));
}

TEST(Preferences, KeepsWhatIsNotFlushedOnlyInMemory) {
    Sandbox game;
    Service<Preferences>().SetInt("Kept", 1);
    ASSERT_TRUE(Service<Preferences>().Flush());
    Service<Preferences>().SetInt("Lost", 2);
    // Never flushed, so the deletion is lost with the restart just as the new key is, and Kept
    // comes back.
    Service<Preferences>().DeleteAll();
    EXPECT_TRUE(Service<Preferences>().All().empty());

    game.Restart();
    EXPECT_EQ(Service<Preferences>().GetInt("Kept"), 1);
    EXPECT_FALSE(Service<Preferences>().HasKey("Lost"));
}

TEST(Preferences, ReadsAFileMadeByAnotherClient) {
    Sandbox game;
    {
        RawFile file(game.DataFolder());
        // no primary key: the store must still keep one row a key
        file.Execute(
            "CREATE TABLE prefs(key, value);"
            "INSERT INTO prefs VALUES ('Whole', 12), ('Real', 2.5), ('Text', 'hi'), ('Huge', 1099511627776),"
            "  ('Tiny', -1099511627776), ('Far', 1e300), ('Nothing', NULL);");
    }
    Preferences& prefs = Service<Preferences>();
    EXPECT_EQ(prefs.GetInt("Whole"), 12);
    EXPECT_EQ(prefs.GetFloat("Real"), 2.5f);
    EXPECT_EQ(prefs.GetString("Text"), "hi");
    // 1099511627776 is 2 to the power of 40, too large for an int, so it is clamped to the nearest
    // end of the range; Tiny does the same downwards.
    EXPECT_EQ(prefs.GetInt("Huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.GetInt("Tiny"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.GetFloat("Far", -1), -1) << "beyond a float, so not finite";
    // A NULL value counts as an absent key.
    EXPECT_FALSE(prefs.HasKey("Nothing"));

    prefs.SetInt("Whole", 13);
    ASSERT_TRUE(prefs.Flush());
    RawFile file(game.DataFolder());
    // A plain insert into this table without a key would leave two rows, 12 and 13; a single 13
    // shows that the old row was replaced.
    EXPECT_THAT(file.Query("SELECT value FROM prefs WHERE key = 'Whole'"), testing::ElementsAre("13"));
}

TEST(Preferences, ReadsAnotherTypeAsTheFallback) {
    Sandbox game;
    Preferences& prefs = Service<Preferences>();
    prefs.SetInt("Int", 3);
    prefs.SetFloat("Float", 1.5f);
    prefs.SetString("String", "7");
    prefs.SetFloat("Infinite", std::numeric_limits<float>::infinity());
    prefs.SetFloat("NaN", std::nanf(""));

    // Numbers convert in one direction only: an int reads as a float, but a float does not read as
    // an int, and the text "7" is not parsed.
    EXPECT_EQ(prefs.GetInt("Float", -1), -1);
    EXPECT_EQ(prefs.GetInt("String", -1), -1);
    EXPECT_EQ(prefs.GetInt("Absent", -1), -1);
    EXPECT_EQ(prefs.GetFloat("Int", -1), 3.0f) << "a whole number also reads as a float";
    EXPECT_EQ(prefs.GetFloat("String", -1), -1);
    EXPECT_EQ(prefs.GetFloat("Infinite", -1), -1);
    EXPECT_EQ(prefs.GetFloat("NaN", -1), -1);
    EXPECT_EQ(prefs.GetString("Int", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetString("Float", "fallback"), "fallback");

    ASSERT_TRUE(prefs.Flush());
    game.Restart();
    // SQLite stores NaN as NULL, so after the restart this value comes back in another form than
    // Infinite does, yet both still give the fallback.
    EXPECT_EQ(Service<Preferences>().GetFloat("Infinite", -1), -1);
    EXPECT_EQ(Service<Preferences>().GetFloat("NaN", -1), -1);
    EXPECT_EQ(Service<Preferences>().GetFloat("Float"), 1.5f);
}

TEST(Preferences, AFailedFlushWritesNothingAndIsTriedAgain) {
    Sandbox game;
    Preferences& prefs = Service<Preferences>();
    prefs.SetFloat("Wallet", 10);
    ASSERT_TRUE(prefs.Flush());
    RawFile file(game.DataFolder());
    // fails the transaction half way, after the wallet and before the pile
    file.Execute(
        "CREATE TRIGGER Full BEFORE INSERT ON prefs WHEN NEW.key = 'Pile' "
        "BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");

    prefs.SetFloat("Wallet", 4);
    prefs.SetFloat("Pile", 6);
    // Adds a deletion without a matching row to the pending changes; it must not disturb the flush
    // that succeeds later.
    prefs.DeleteKey("Absent");
    // Covers one logged error, although two flushes fail below.
    ExpectError("could not be saved");
    EXPECT_FALSE(prefs.Flush());
    EXPECT_FALSE(prefs.Flush()) << "a second failure in a row is logged quietly";
    // The file still holds 10 and not 4, so the wallet's write was rolled back together with the
    // failed pile. A saved game never shows one half of a transfer.
    EXPECT_THAT(file.Query("SELECT key || '=' || value FROM prefs"), testing::ElementsAre("Wallet=10.0"));
    // Memory keeps the new value although the file does not have it.
    EXPECT_EQ(prefs.GetFloat("Wallet"), 4);

    file.Execute("DROP TRIGGER Full");
    // Nothing is set again in between, so the failed changes must have stayed pending for this
    // flush.
    EXPECT_TRUE(prefs.Flush());
    game.Restart();
    EXPECT_EQ(Service<Preferences>().GetFloat("Wallet"), 4);
    EXPECT_EQ(Service<Preferences>().GetFloat("Pile"), 6);
}

TEST(Preferences, AFolderThatCannotBeWrittenIsTriedAgainAtEachFlush) {
    TempFolder root;
    root.Write("Blocked", "a file where the data folder's parent should be");
    engine::ApplicationSettings settings;
    // A path that runs through a plain file cannot be created as a folder, which makes opening the
    // store fail.
    settings.dataFolder = root.Path() / "Blocked" / "data";
    {
        engine::Application app(settings);
        ExpectError("cannot be read or kept");
        Preferences& prefs = Service<Preferences>();
        prefs.SetInt("Stars", 3);
        ExpectError("could not be saved");
        EXPECT_FALSE(prefs.Flush());

        // With the obstacle gone, the next flush can create the folder and write the value held
        // since the failure.
        std::filesystem::remove(root.Path() / "Blocked");
        EXPECT_TRUE(prefs.Flush());
    }
    // The first application has ended with its block, so it no longer holds the folder when this
    // one opens the store.
    engine::Application app(settings);
    EXPECT_EQ(Service<Preferences>().GetInt("Stars"), 3);
}

// A start that could not read the store began without the saved game: once the file can be read again, it must
// still hold the player's progress for the next start, not what this run made of a new game.
TEST(Preferences, AStoreThatCouldNotBeReadAtTheStartIsKeptForTheNextStart) {
    TempFolder data;
    engine::ApplicationSettings settings;
    settings.dataFolder = data.Path();
    std::filesystem::create_directories(data.Path() /
                                        "prefs.lock");  // the store cannot be opened, as on a failing disk
    {
        engine::Application app(settings);
        ExpectError("cannot be read or kept");
        Preferences& prefs = Service<Preferences>();
        // Order matters here: the store has already failed to open when the obstacle goes and a
        // readable saved game appears.
        std::filesystem::remove(data.Path() / "prefs.lock");
        RawFile(data.Path()).Execute("CREATE TABLE prefs(key, value); INSERT INTO prefs VALUES('Wallet', 10.0)");
        prefs.SetFloat("Wallet", 4);
        ExpectError("could not be read at the start");
        // The previous test could flush after a failed start because there was no saved game in
        // the way. Here the file holds a wallet of 10 that this run never read, so the flush
        // refuses to put 4 over it.
        EXPECT_FALSE(prefs.Flush());
    }
    engine::Application app(settings);
    EXPECT_EQ(Service<Preferences>().GetFloat("Wallet"), 10);
}

TEST(Preferences, WithoutADataFolderWritesNothing) {
    engine::Application app(engine::ApplicationSettings{});
    Service<Preferences>().SetInt("Stars", 3);
    // Having nowhere to write counts as success, not as a failed flush.
    EXPECT_TRUE(Service<Preferences>().Flush());
    EXPECT_EQ(Service<Preferences>().GetInt("Stars"), 3);
    // The bare file name is looked up in the working directory, where a store without a folder
    // might otherwise have left its file.
    EXPECT_FALSE(std::filesystem::exists(engine::PreferenceFile::kFileName));
}

TEST(Preferences, MovesADamagedFileAsideAndStartsEmpty) {
    // One way to spoil the file, as raw bytes or as SQL, and a part of the error it must cause.
    struct Damage {
        std::string bytes;
        std::string sql;
        std::string reported;
    };
    const std::vector<Damage> damages = {
        {"not a database", "", "file is not a database"},
        {"", "CREATE TABLE prefs(name TEXT, value); INSERT INTO prefs VALUES ('Level', 3);", "other columns"},
        {"", "CREATE TABLE scores(key, value); INSERT INTO scores VALUES ('Level', 3);", "other tables"},
    };
    for (const auto& [bytes, sql, reported] : damages) {
        SCOPED_TRACE(bytes + sql);
        // A new sandbox for each case gives it its own data folder, so the number in the moved
        // file's name starts at 1 again.
        Sandbox game;
        const std::filesystem::path file = game.DataFolder() / "prefs.sqlite";
        if (sql.empty()) {
            WriteBytes(file, bytes);
        } else {
            // These files are valid databases, but their tables do not fit the store, which counts
            // as damage too.
            RawFile(game.DataFolder()).Execute(sql);
        }
        // Read before the store starts, since opening it moves the file away.
        const std::string original = ReadBytes(file);

        ExpectError(reported);
        Preferences& prefs = Service<Preferences>();
        EXPECT_TRUE(prefs.WasDamaged());
        EXPECT_TRUE(prefs.All().empty());
        EXPECT_EQ(ReadBytes(game.DataFolder() / "prefs.damaged-1.sqlite"), original);
        // The store must be usable at once, with a new file in place of the moved one.
        prefs.SetInt("Level", 1);
        EXPECT_TRUE(prefs.Flush());
    }
}

TEST(Preferences, ASecondDamagedFileDoesNotReplaceTheFirst) {
    Sandbox game;
    const std::filesystem::path file = game.DataFolder() / "prefs.sqlite";
    WriteBytes(file, "first damage");
    ExpectError("moved to prefs.damaged-1.sqlite");
    // Called only to open the store, which moves the damaged file aside.
    Service<Preferences>();
    game.Restart();
    EXPECT_FALSE(Service<Preferences>().WasDamaged());

    // Ends the application that had the file open, and the new one has not opened it yet, so the
    // file can be replaced here.
    game.Restart();
    // These side files belong to the former database; SQLite could otherwise try to apply them to
    // the new content. Removing a file that is absent is no error.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    WriteBytes(file, "second damage");
    ExpectError("moved to prefs.damaged-2.sqlite");
    EXPECT_TRUE(Service<Preferences>().WasDamaged());
    EXPECT_EQ(ReadBytes(game.DataFolder() / "prefs.damaged-1.sqlite"), "first damage");
    EXPECT_EQ(ReadBytes(game.DataFolder() / "prefs.damaged-2.sqlite"), "second damage");
}

TEST(Preferences, RefusesASecondCopyOfTheGameUntilTheFirstEnds) {
    Sandbox game;
    Service<Preferences>();
    // The lock also holds within one process: a second object on the same folder is refused.
    EXPECT_THAT([&] { engine::PreferenceFile second(game.DataFolder()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy of the game")));

    // Another process: refused while this one holds the folder...
    const auto runCopy = [&](bool crash) {
        const pid_t child = fork();
        if (child == 0) {
            try {
                // Held by a raw pointer so that the crash case can leave without running the
                // destructor.
                auto* file = new engine::PreferenceFile(game.DataFolder());
                // ...and a copy that dies without closing anything leaves the folder free.
                if (crash) _exit(0);
                delete file;
                // _exit ends the child at once, without the exit handlers and buffered output it
                // inherited from the test process.
                _exit(0);
            } catch (const std::runtime_error&) {
                _exit(1);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(runCopy(false), 1);
    game.Restart();  // lets go; the new application has not opened its store yet
    EXPECT_EQ(runCopy(true), 0);
    EXPECT_EQ(runCopy(false), 0) << "the lock of a copy that crashed went with it";
    EXPECT_NO_THROW(Service<Preferences>());
}
