#include "fuzz/StoredValues.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "fuzz/Mutator.h"
#include "playtest/Playtest.h"
#include "playtest/RandomPlayer.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefsFile = "prefs.sqlite";
/// Game seconds of sensible play that make the save to spoil: a few rooms, piles, a pad part paid.
constexpr float kBasePlay = 240;
constexpr float kArrival = 30;
constexpr float kRandomPlay = 30;
/// Game seconds in which the player answers what is open, and how often that is tried.
constexpr float kAnswerTime = 8;
constexpr int kLeaveAttempts = 4;
/// Floor units that a second's drag moves a free player at the least.
constexpr float kMoved = 0.5f;
/// Switches between the following and the free camera.
constexpr std::string_view kViewButton = "Hud/Buttons/Camera";

/// One stored value: NULL, INTEGER, REAL or TEXT.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::pair<std::string, Value>;

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

std::string Sql(const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{:.17g}", *real);
    if (const auto* text = std::get_if<std::string>(&value)) return Quoted(*text);
    return "NULL";
}

std::string ToSql(const std::vector<Row>& rows) {
    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);\n";
    for (const auto& [key, value] : rows)
        sql += fmt::format("INSERT INTO prefs VALUES({}, {});\n", Quoted(key), Sql(value));
    return sql;
}

std::vector<Row> ReadRows(const fs::path& file) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot read " + file.string());
    }
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &query, nullptr);
    while (query && sqlite3_step(query) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        switch (sqlite3_column_type(query, 1)) {
            case SQLITE_INTEGER:
                rows.emplace_back(key, sqlite3_column_int64(query, 1));
                break;
            case SQLITE_FLOAT:
                rows.emplace_back(key, sqlite3_column_double(query, 1));
                break;
            case SQLITE_NULL:
                rows.emplace_back(key, std::monostate{});
                break;
            default:
                rows.emplace_back(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 1))));
        }
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

void WriteSave(const fs::path& folder, const std::string& sql) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    sqlite3* db = nullptr;
    sqlite3_open((folder / kPrefsFile).c_str(), &db);
    char* error = nullptr;
    const int status = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string why = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (status != SQLITE_OK) throw std::runtime_error("the save does not build: " + why);
}

/// A value of the wrong kind, or out of every range, for a stored value of any kind.
Value Spoilt(Mutator& mutator, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value); text && mutator.Below(2) == 0) {
        std::string spoilt = mutator.Mutate(*text);
        std::erase(spoilt, '\0');  // a stored text ends there anyway
        return spoilt;
    }
    static const std::vector<Value> kBad = {std::monostate{},
                                            std::int64_t{-1},
                                            std::int64_t{0},
                                            std::int64_t{INT64_MAX},
                                            std::int64_t{INT64_MIN},
                                            std::int64_t{2147483648},
                                            -1.0,
                                            1e308,
                                            -3.4e38,
                                            std::string(""),
                                            std::string("x"),
                                            std::string("NaN"),
                                            std::string("-1"),
                                            std::string("1e39"),
                                            std::string("{"),
                                            std::string("[]"),
                                            std::string("0001-01-01 00:00:00")};
    return kBad[static_cast<std::size_t>(mutator.Below(static_cast<int>(kBad.size())))];
}

/// Whatever is open, the player can answer it and then walk: a popup that opened a moment ago is answered first,
/// which is why it tries more than once. A finger that leans one way or another moves the player, once the view
/// follows the player.
bool CanGetAbout(playtest::Playtest& game, std::string& fault) {
    const engine::Vec2 middle = game.App().ScreenSize() * 0.5f;
    for (int attempt = 0; attempt < kLeaveAttempts; ++attempt) {
        playtest::Autoplayer::Result played;
        game.Autoplay(kAnswerTime, false, played);
        if (!game.Until("Hud", kAnswerTime)) {
            fault = "no HUD";
            continue;
        }
        for (const engine::Vec2& lean : {engine::Vec2{0, 200}, {200, 0}, {0, -200}, {-200, 0}}) {
            const engine::Object* player = game.FindFirst("Player");
            if (!player) break;
            const engine::Vec3 before = player->Position();
            game.Drag(middle, middle + lean, 1);
            if (glm::distance(before, player->Position()) > kMoved) return true;
        }
        fault = "the player cannot move";
        // the free camera takes the drags: its button gives them back to the player
        game.Tap(kViewButton);
    }
    return false;
}

}  // namespace

bool PlayAtRandom(const fs::path& folder, std::uint64_t seed, float seconds, std::string& fault) {
    playtest::Playtest game(playtest::PlaytestOptions{.dataFolder = folder, .seed = seed});
    if (!game.Until("Hud", kArrival)) {
        fault = "the game never reached the HUD";
        return false;
    }
    playtest::RandomPlayer::Play(game, seconds, seed);
    return CanGetAbout(game, fault);
}

namespace {

bool Play(const fs::path& folder, std::uint64_t seed, std::string& fault) {
    return PlayAtRandom(folder, seed, kRandomPlay, fault);
}

}  // namespace

StoredValues::StoredValues(fs::path work, fs::path keep, std::uint64_t seed)
    : work(std::move(work)), keep(std::move(keep)), seed(seed) {}

void StoredValues::MakeBaseSave() {
    const fs::path base = work / "base";
    if (fs::exists(base / kPrefsFile)) return;
    fs::create_directories(base);
    playtest::Playtest game(playtest::PlaytestOptions{.dataFolder = base, .seed = seed});
    playtest::Autoplayer::Result played;
    game.Autoplay(kBasePlay, false, played);
}

std::string StoredValues::Spoil(std::uint64_t run) {
    Mutator mutator(seed * 7919 + run);
    std::vector<Row> rows = ReadRows(work / "base" / kPrefsFile);
    const int changes = 1 + mutator.Below(6);
    for (int i = 0; i < changes && !rows.empty(); ++i) {
        const std::size_t at = static_cast<std::size_t>(mutator.Below(static_cast<int>(rows.size())));
        if (mutator.Below(8) == 0)
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
        else
            rows[at].second = Spoilt(mutator, rows[at].second);
    }
    return ToSql(rows);
}

bool StoredValues::Run(int runs) {
    MakeBaseSave();
    bool allGood = true;
    for (int run = 0; run < runs; ++run) {
        const std::string sql = Spoil(static_cast<std::uint64_t>(run));
        // kept before the game starts, so that a crash leaves it behind
        fs::create_directories(keep);
        std::ofstream(keep / "current.sql") << sql;
        const fs::path folder = work / "run";
        WriteSave(folder, sql);
        std::string fault;
        if (Play(folder, seed + static_cast<std::uint64_t>(run), fault)) continue;
        allGood = false;
        const fs::path kept = keep / fmt::format("stored-values-{}-{}.sql", seed, run);
        std::ofstream(kept) << sql;
        fmt::print("stored-values run {}: {} (kept as {})\n", run, fault, kept.string());
    }
    fs::remove(keep / "current.sql");
    return allGood;
}

bool StoredValues::Replay(const fs::path& sql, const fs::path& work, std::string& fault) {
    std::stringstream text;
    text << std::ifstream(sql).rdbuf();
    WriteSave(work / "replay", text.str());
    // the errors that such a save is meant to log do not count
    const engine::Log::Sink previous = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const bool ok = Play(work / "replay", 1, fault);
    engine::Log::SetSink(previous);
    return ok;
}

}  // namespace fuzz
