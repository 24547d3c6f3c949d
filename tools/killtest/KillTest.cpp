#include "killtest/KillTest.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>

#include "core/storage/DateText.h"
#include "engine/storage/PreferenceFile.h"

namespace killtest {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::string_view kSavedGameKey = "savedGame";
constexpr std::string_view kBrokenKey = "savedGame.broken";
constexpr std::string_view kSavedAtKey = "LastTimeGameSaved";
constexpr std::string_view kDollarKey = "Dollar";
constexpr std::string_view kEventsFile = "events.jsonl";
constexpr std::string_view kDamagedStem = "prefs.damaged-";
/// The script plays in steps of a second, so that the answers count the game's seconds as they pass.
constexpr int kPlaySteps = 3600;
/// The longest a run lives without the moment it waits for, once it shows the HUD, and before: a build with the
/// sanitizers starts slowly.
constexpr Seconds kPatience{10};
constexpr Seconds kStartPatience{60};
constexpr Seconds kLongestTimedKill{3};
/// One frame, and a little for the log line that trails the moment it tells of.
constexpr double kLagSlack = 1.0 / 30 + 0.1;
/// What a payment, a design choice, a level-up or a hotel switch writes to the tracking log.
const std::regex kMoments(
    R"re("call":"(trackSoftOutcome|trackLevelCompleted)"|self_Upgrade|app_loading_show|design)re");

std::string Quoted(std::string_view text) { return nlohmann::json(text).dump(); }

/// A copy of the store's files, which is what a start after the kill opens: reading the folder itself would fold the
/// write-ahead log into the file.
class StoreCopy {
public:
    explicit StoreCopy(const std::filesystem::path& dataFolder)
        : folder(std::filesystem::temp_directory_path() / fmt::format("killtest-read-{}", ::getpid())) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (std::string_view suffix : {"", "-wal"}) {
            const auto from = dataFolder / (std::string(engine::PreferenceFile::kFileName) + std::string(suffix));
            std::error_code error;
            if (std::filesystem::exists(from, error)) std::filesystem::copy_file(from, folder / from.filename());
        }
    }
    StoreCopy(const StoreCopy&) = delete;
    ~StoreCopy() {
        if (database) sqlite3_close_v2(database);
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    /// Why it cannot be opened, or nothing.
    std::optional<std::string> Open() {
        const auto path = folder / engine::PreferenceFile::kFileName;
        if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return fmt::format("cannot open: {}", sqlite3_errmsg(database));
        return std::nullopt;
    }
    /// Each row's columns as text, NULL as empty, or why the query failed.
    std::optional<std::string> Query(std::string_view sql, std::vector<std::vector<std::string>>& rows) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(database);
        int code = 0;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row.emplace_back(text ? text : "");
            }
        }
        sqlite3_finalize(statement);
        if (code != SQLITE_DONE) return sqlite3_errmsg(database);
        return std::nullopt;
    }

private:
    std::filesystem::path folder;
    sqlite3* database = nullptr;
};

std::string StoreProblem(StoreCopy& store, DiskState& state) {
    if (auto problem = store.Open()) return *problem;
    std::vector<std::vector<std::string>> rows;
    if (auto problem = store.Query("PRAGMA integrity_check", rows)) return *problem;
    if (rows.empty() || rows.front().front() != "ok") return "the file fails its integrity check";
    rows.clear();
    if (auto problem = store.Query("SELECT key, value, typeof(value) FROM prefs", rows)) return *problem;
    for (const auto& row : rows) {
        if (row[0] == kBrokenKey) return "the saved record was found unreadable at a start";
        if (row[0] == kDollarKey) state.dollars = std::stod(row[1]);
        if (row[0] == kSavedAtKey) {
            state.savedAtText = row[1];
            state.savedAt = DateText::FromJson(row[1]);
        }
        if (row[0] == kSavedGameKey) {
            const auto record = nlohmann::json::parse(row[1], nullptr, false);
            if (!record.is_object()) return "the saved record is no JSON object";
        }
    }
    return {};
}

struct Run {
    bool fullDisk = false;
    engine::DateTime start;
    std::string plan;
    bool reachedHud = false;
    /// Seconds of play that the script saw pass.
    int played = 0;
    bool finished = false;
    bool killed = false;
    std::vector<nlohmann::json> answers;
    std::vector<std::string> faults;
};

struct Child {
    pid_t pid = -1;
    int output = -1;
};

std::string ClockText(engine::DateTime time) {
    std::string json = DateText::ToJson(time);
    return json.substr(1, json.size() - 2);
}

Child Spawn(const KillTestOptions& options, const Run& run, off_t fileLimit) {
    int input[2];
    int output[2];
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const std::string log = options.dataFolder.string() + ".log";
    const std::string program = options.playtest.string();
    const std::string dataFolder = options.dataFolder.string();
    const std::string seed = std::to_string(options.seed);
    const std::string now = ClockText(run.start);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        const int logHandle = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (logHandle >= 0) ::dup2(logHandle, STDERR_FILENO);
        if (fileLimit > 0) {
            // A file that would grow past its size fails the write, as on a full disk, instead of ending the game.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(fileLimit), static_cast<rlim_t>(fileLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "--seed", seed.c_str(), "--now",
                now.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    std::string script = fmt::format("pref {}\npref {}\nuntil Hud 60\n", kDollarKey, kSavedAtKey);
    for (int step = 0; step < kPlaySteps; ++step) script += "autoplay 1\n";
    // The script fits the pipe's buffer; a game that dies early only leaves it unread.
    ::signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const auto written = ::write(input[1], script.data(), script.size());
    ::close(input[1]);
    return {pid, output[0]};
}

/// Reads what the tracking log gained since the last call, and counts the lines that tell of a moment worth a kill.
class EventsWatch {
public:
    explicit EventsWatch(std::filesystem::path file) : file(std::move(file)) {
        std::error_code error;
        offset = std::filesystem::file_size(this->file, error);
        if (error) offset = 0;
    }

    int NewMoments() {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) return 0;
        stream.seekg(0, std::ios::end);
        const auto size = static_cast<std::uint64_t>(stream.tellg());
        if (size < offset) offset = 0;  // rotated
        stream.seekg(static_cast<std::streamoff>(offset));
        std::string text(size - offset, '\0');
        stream.read(text.data(), static_cast<std::streamsize>(text.size()));
        const auto lineEnd = text.rfind('\n');
        if (lineEnd == std::string::npos) return 0;
        text.resize(lineEnd + 1);
        offset += text.size();
        const auto begin = std::sregex_iterator(text.begin(), text.end(), kMoments);
        return static_cast<int>(std::distance(begin, std::sregex_iterator()));
    }

private:
    std::filesystem::path file;
    std::uint64_t offset = 0;
};

/// False at the end of the output.
bool ReadAnswers(int handle, std::string& pending, Run& run) {
    char buffer[4096];
    const auto count = ::read(handle, buffer, sizeof buffer);
    if (count <= 0) return false;
    pending.append(buffer, static_cast<std::size_t>(count));
    for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        auto answer = nlohmann::json::parse(pending.substr(0, end), nullptr, false);
        pending.erase(0, end + 1);
        if (!answer.is_object()) continue;
        const std::string command = answer.value("command", "");
        if (!answer.value("ok", false)) {
            run.faults.push_back(fmt::format("{} failed: {}", command, answer.value("error", "")));
        } else if (command == "until") {
            run.reachedHud = true;
        } else if (command == "autoplay") {
            run.finished = run.finished || answer.value("finished", false);
            if (!run.finished) ++run.played;
        }
        run.answers.push_back(std::move(answer));
    }
    return true;
}

/// Plays until the plan's moment, then kills the game and waits for its end.
void Play(const KillTestOptions& options, Run& run, off_t fileLimit, std::mt19937_64& random) {
    const bool timed = std::uniform_int_distribution(0, 9)(random) < 3;
    const Seconds killAfter{std::uniform_real_distribution(0.05, kLongestTimedKill.count())(random)};
    const int moments = std::uniform_int_distribution(1, 4)(random);
    const Seconds trail{std::uniform_real_distribution(0.0, 0.03)(random)};
    run.plan = timed ? fmt::format("{:.2f} s in", killAfter.count()) : fmt::format("after moment {}", moments);

    EventsWatch events(options.dataFolder / kEventsFile);
    const Child child = Spawn(options, run, fileLimit);
    const auto started = Clock::now();
    std::optional<Clock::time_point> hudAt;
    std::optional<Clock::time_point> killAt;
    int seen = 0;
    std::string pending;
    int status = 0;
    for (;;) {
        pollfd wait{child.output, POLLIN, 0};
        if (::poll(&wait, 1, 1) > 0) ReadAnswers(child.output, pending, run);
        if (::waitpid(child.pid, &status, WNOHANG) == child.pid) break;
        const auto now = Clock::now();
        if (run.reachedHud && !hudAt) hudAt = now;
        if (hudAt) seen += events.NewMoments();
        if (!killAt) {
            if (timed && now - started >= killAfter) killAt = now;
            if (!timed && seen >= moments) killAt = now + std::chrono::duration_cast<Clock::duration>(trail);
            if (hudAt ? now - *hudAt >= kPatience : now - started >= kStartPatience) killAt = now;
        }
        if (killAt && now >= *killAt) {
            ::kill(child.pid, SIGKILL);
            ::waitpid(child.pid, &status, 0);
            run.killed = true;
            break;
        }
    }
    while (ReadAnswers(child.output, pending, run)) {
    }
    ::close(child.output);
    if (!run.killed) {
        run.faults.push_back(WIFSIGNALED(status)
                                 ? fmt::format("the game died of signal {}", WTERMSIG(status))
                                 : fmt::format("the game ended by itself, with {}", WEXITSTATUS(status)));
    }
}

/// The start must have found what the kill before it left.
void CheckFound(const DiskState& before, Run& run) {
    if (run.answers.size() < 2) return;
    const auto& dollars = run.answers[0]["value"];
    const bool sameDollars = before.dollars ? dollars.is_number() && std::abs(dollars.get<double>() - *before.dollars) <
                                                                         1e-6 * std::max(1.0, *before.dollars)
                                            : dollars.is_null();
    if (!sameDollars) {
        run.faults.push_back(fmt::format("the start found {} dollars where the file held {}", dollars.dump(),
                                         before.dollars ? fmt::format("{}", *before.dollars) : "none"));
    }
    const auto& savedAt = run.answers[1]["value"];
    if (savedAt != (before.savedAtText.empty() ? nlohmann::json() : nlohmann::json(before.savedAtText))) {
        run.faults.push_back(fmt::format("the start found the save of {} where the file held {}", savedAt.dump(),
                                         Quoted(before.savedAtText)));
    }
}

void CheckLeft(const KillTestOptions& options, const DiskState& after, Run& run) {
    if (!after.problem.empty()) run.faults.push_back("the store left behind: " + after.problem);
    if (run.fullDisk || run.played == 0) return;
    // The game's clock had reached at least the start and the seconds that the script saw pass.
    const engine::DateTime reached = run.start + std::chrono::duration_cast<engine::TimeSpan>(Seconds(run.played));
    // What was saved before the start is not at stake: the start found it.
    const double lag = Seconds(reached - std::max(run.start, after.savedAt.value_or(run.start))).count();
    if (lag > options.autoSavePeriod + kLagSlack)
        run.faults.push_back(fmt::format("the store is {:.2f} s of play behind the game", lag));
}

/// On a full disk the store's files may be written where they reach, but grow no more: a limit at the largest of them
/// comes close, and lets the others grow only up to it.
off_t LargestStoreFile(const std::filesystem::path& dataFolder) {
    std::uintmax_t largest = 0;
    for (std::string_view suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(
            dataFolder / (std::string(engine::PreferenceFile::kFileName) + std::string(suffix)), error);
        if (!error) largest = std::max(largest, size);
    }
    return static_cast<off_t>(largest);
}

}  // namespace

DiskState DiskState::Read(const std::filesystem::path& dataFolder) {
    DiskState state;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        if (entry.path().filename().string().starts_with(kDamagedStem)) {
            state.problem = "a start found the store damaged and moved it aside";
            return state;
        }
    }
    state.exists = std::filesystem::exists(dataFolder / engine::PreferenceFile::kFileName);
    if (!state.exists) return state;
    StoreCopy store(dataFolder);
    state.problem = StoreProblem(store, state);
    return state;
}

std::vector<std::string> RunKillTest(const KillTestOptions& options) {
    std::mt19937_64 random(options.seed);
    std::vector<std::string> faults;
    std::filesystem::create_directories(options.dataFolder);
    engine::DateTime clock{std::chrono::sys_days{std::chrono::year{2030} / 1 / 1} + std::chrono::hours{12}};
    int reachedHud = 0;
    int fullDisk = 0;
    for (int kill = 1; kill <= options.kills; ++kill) {
        const DiskState before = DiskState::Read(options.dataFolder);
        Run run;
        run.start = clock;
        off_t fileLimit = 0;
        if (before.exists && options.fullDiskEvery > 0 && kill % options.fullDiskEvery == 0) {
            run.fullDisk = true;
            ++fullDisk;
            fileLimit = LargestStoreFile(options.dataFolder);
        }
        Play(options, run, fileLimit, random);
        const DiskState after = DiskState::Read(options.dataFolder);
        CheckFound(before, run);
        CheckLeft(options, after, run);
        reachedHud += run.reachedHud;
        fmt::print("kill {:3}: {:<16} {}{} s played{}{}\n", kill, run.plan, run.fullDisk ? "full disk, " : "",
                   run.played, run.reachedHud ? "" : ", before the HUD", run.faults.empty() ? "" : ", FAULT");
        for (const std::string& fault : run.faults) faults.push_back(fmt::format("kill {}: {}", kill, fault));
        if (!after.problem.empty()) break;
        // The next start comes a little after the last save, so that the game's clock never runs backwards.
        clock = std::chrono::floor<std::chrono::seconds>(std::max(clock, after.savedAt.value_or(clock))) +
                std::chrono::seconds(10);
        if (run.finished) {
            fmt::print("the game was finished: it starts afresh\n");
            std::filesystem::remove_all(options.dataFolder);
            std::filesystem::create_directories(options.dataFolder);
        }
    }
    if (reachedHud == 0) faults.emplace_back("no start reached the HUD");
    fmt::print("{} kills, {} of them with a full disk; {} runs reached the HUD; {} faults\n", options.kills, fullDisk,
               reachedHud, faults.size());
    return faults;
}

}  // namespace killtest
