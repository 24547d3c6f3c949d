/*
 * Runs the game through a Playtest, first without drawing and then with it, and prints frame
 * times, load times and memory; it can also play a new game out and write it as a save. A run
 * starts with a DataFolder, which holds the save's store, then reads the clock's start from that
 * store, and only then starts the game on it. Within a run the parts share one game, so each goes
 * on from the wallet, hotel and pads that the one before it left. Figures come either from the
 * game's own statistics, taken before and after a part, or from the wall clock around a call.
 */
#include "bench/GameBench.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <numeric>
#include <optional>

#include "bench/SaveFile.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Wallet.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/storage/DateText.h"
#include "playtest/Playtest.h"
#include "progression/unlock/UnlockZone.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
using playtest::Playtest;

// An even count ends where it began: step 0 goes away and step 19 comes home, so the two hours
// that follow are spent in the save's own hotel.
constexpr int kSwitches = 20;
// BenchHours compares its first hour with its last, so this must stay a whole multiple of kHour
// and at least two of them.
constexpr float kTwoHours = 2 * 60 * 60;
constexpr float kHour = 60 * 60;
/// The bench goes on a moment after the save was made, too soon for the game to welcome the player back.
constexpr auto kMomentLater = std::chrono::seconds(5);
/// A scripted player who has bought nothing for this long has nothing left that it can buy.
constexpr float kStalled = 30 * 60;
constexpr double kFullPile = 1e6;
// BenchUnlocks stops at this many purchases or at kPadsTried failures, whichever comes first.
constexpr int kUnlocks = 3;
constexpr float kDrawnSeconds = 15;
/// Pads that the player cannot reach are left after this many.
constexpr std::size_t kPadsTried = 8;

// Keeps the fraction of a millisecond, since a frame without drawing can take less than one. The
// steady clock does not jump when the system's time is set.
double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The kernel gives the line in kB, as in "VmRSS:  204800 kB": stod skips the blanks after the
// label and stops at the unit, and 204800 / 1024 gives 200 MiB. Where there is no such file or
// line the result is 0.
double RssMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// A data folder of its own, holding the save when there is one.
class DataFolder {
public:
    // The process id keeps two benches apart and the counter keeps apart the folders of one bench,
    // as in bench-4242-1 and bench-4242-2. An empty path leaves the folder empty, and the game
    // then starts anew.
    explicit DataFolder(const std::filesystem::path& save)
        : path(std::filesystem::temp_directory_path() / fmt::format("bench-{}-{}", ::getpid(), ++count)) {
        // An earlier process may have had the same id and left its folder behind; its store must
        // not mix with this one.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        if (!save.empty()) SaveFile::Load(save, path);
    }
    // A copy would remove the same folder a second time, perhaps while the other still uses it.
    DataFolder(const DataFolder&) = delete;
    // Declare the folder before the game that uses it: locals are destroyed in reverse order, so
    // the game ends before its files go.
    ~DataFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;

private:
    static inline int count = 0;
};

// Call this before the game starts, while the store still holds the time of the save. A save made
// at 12:00:00.7 is cut to 12:00:00 and gives a clock that starts at 12:00:05. A store without a
// readable time, such as a new one, leaves the clock's start at its default.
playtest::PlaytestOptions Options(const DataFolder& data, bool draw) {
    playtest::PlaytestOptions options{.dataFolder = data.path, .draw = draw};
    const auto saved = DateText::FromJson(SaveFile::ReadText(data.path, std::string(GameData::kGameSavedKey)));
    if (saved) options.clockStart = std::chrono::floor<std::chrono::seconds>(*saved) + kMomentLater;
    return options;
}

HotelsController* Controller() { return ServiceLocator<HotelsController>::Get().Get(); }

// Empty while there is no controller, no active session, or a load under way, so a name that is
// not empty also tells that the hotel stands. Arrive and BenchSwitches wait on exactly that.
std::string CurrentHotel() {
    const HotelsController* controller = Controller();
    const GameSession* session = controller ? controller->ActiveSession() : nullptr;
    return session && !controller->IsLoading() ? session->GetObject().SceneName() : std::string();
}

// Dereferences the session without a check, so use it only once a hotel stands.
GameData& Data() { return ServiceLocator<GameSession>::Get()->Data(); }

/// Frame times, in milliseconds, as they come.
struct Frames {
    std::vector<double> times;

    // Adds one entry per call, by the wall clock and not by the game's own time.
    void Run(Playtest& game) {
        const auto start = Clock::now();
        game.RunFrames();
        times.push_back(MsSince(start));
    }
    double Total() const { return std::accumulate(times.begin(), times.end(), 0.0); }
    double Max() const { return times.empty() ? 0 : *std::ranges::max_element(times); }
    // Sorts a copy, so that times keeps its order. With an even count it takes the upper of the
    // middle two: 1, 2, 3 and 9 give index 2, which is 3.
    double Median() const {
        std::vector<double> sorted = times;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

/// Until the hotel stands and the Loader has gone.
bool Arrive(Playtest& game) {
    // The comma makes the value true once the wait is over; when the hotel never stands, the &&
    // skips the wait and the result is false.
    return game.RunUntil([] { return !CurrentHotel().empty(); }) && (game.Wait(3), true);
}

// Each call has its own folder and game, so the paced and the unpaced run start from the same save
// and not from each other's play.
void BenchDrawing(const std::filesystem::path& save, bool paced) {
    DataFolder data(save);
    // Taken after the SQL has been loaded, so the first picture's time covers reading the options
    // and starting the game, but not building the store.
    const auto start = Clock::now();
    playtest::PlaytestOptions options = Options(data, true);
    options.paceSamples = paced;
    Playtest game(options);
    game.RunFrames();
    if (!paced)
        fmt::print("first picture, drawn on the software renderer: {:.0f} ms after the start\n", MsSince(start));
    if (!Arrive(game)) {
        fmt::print("drawing: the hotel did not load\n");
        return;
    }
    // The result is dropped on purpose: it takes the frames of the start and the load out of the
    // figures printed below.
    game.TakeStats();
    // The autoplayer's errands run past the time asked for; the figures are of the frames that ran.
    playtest::Autoplayer::Result played;
    game.Autoplay(kDrawnSeconds, false, played);
    const Playtest::Stats stats = game.TakeStats();
    fmt::print(
        "drawing {}, the autoplayer in {}: {} frames, mean {:.1f} ms, p99 {:.1f} ms, max {:.1f} ms; at most {} draw "
        "calls and {} triangles\n",
        paced ? "as the window does, multisampling given up while slow" : "with 4x multisampling", CurrentHotel(),
        stats.frames.frames, stats.frames.mean, stats.frames.p99, stats.frames.max, stats.drawCalls, stats.triangles);
}

/// Plays in steps of a second and keeps the longest frame of each step in which something was bought.
void BenchPlay(Playtest& game) {
    game.TakeStats();
    double purchaseFrame = 0;
    int purchases = 0;
    int agents = 0;
    // One mean per second of play; the printed figure is the mean of these, so each second weighs
    // the same however many frames it ran.
    std::vector<double> means;
    for (int second = 0; second < 120; ++second) {
        playtest::Autoplayer::Result played;
        game.Autoplay(1, false, played);
        const Playtest::Stats stats = game.TakeStats();
        means.push_back(stats.frames.mean);
        agents = std::max(agents, stats.agents);
        // The statistics do not say which frame held the purchase, only that its second did, so
        // the figure is an upper bound: other work in that second may have made the longest frame.
        if (played.purchases > 0) purchaseFrame = std::max(purchaseFrame, stats.frames.max);
        purchases += played.purchases;
    }
    // The speed printed next is game time over wall time per frame: were kFrame 0.02 s, a mean of
    // 0.5 ms would give 20 / 0.5, or 40 times real time.
    const double mean = std::accumulate(means.begin(), means.end(), 0.0) / static_cast<double>(means.size());
    fmt::print("without drawing, 120 s of play: frame mean {:.3f} ms ({:.0f} times real time), up to {} people about\n",
               mean, Playtest::kFrame * 1000 / mean, agents);
    fmt::print("a purchase: {} bought, the longest frame of a second with one {:.2f} ms\n", purchases, purchaseFrame);
}

/// The pads on show that take dollars, the nearest to the player first.
std::vector<engine::Ref<UnlockZone>> PadsByDistance(const Playtest& game) {
    const engine::Object* player = game.FindFirst("Player");
    // Without a player the distances are taken from the origin, so there is still an order.
    const engine::Vec3 from = player ? player->Position() : engine::Vec3{0};
    std::vector<std::pair<float, engine::Ref<UnlockZone>>> placed;
    for (const engine::Ref<UnlockZone>& pad : engine::Scenes::FindAll<UnlockZone>()) {
        const Cost* cost = pad->BoundCost();
        if (!cost || cost->Price.empty() || cost->IsAd() || !pad->GetObject().IsActive()) continue;
        placed.emplace_back(glm::distance(from, pad->Position()), pad);
    }
    // Compares the distances alone, through the projection; the pads themselves need no order.
    std::ranges::sort(placed, {}, &std::pair<float, engine::Ref<UnlockZone>>::first);
    std::vector<engine::Ref<UnlockZone>> pads;
    for (auto& entry : placed) pads.push_back(std::move(entry.second));
    return pads;
}

/// Walks onto the nearest pads that the player can reach, with money enough, and keeps the longest frame of each
/// purchase: the unlock and the shadow's bake of its patch.
void BenchUnlocks(Playtest& game) {
    // The list of pads is made once, before the first purchase, so pads that a purchase brings up
    // are not visited.
    double longest = 0;
    int bought = 0;
    std::vector<std::string> unreachable;
    for (const engine::Ref<UnlockZone>& pad : PadsByDistance(game)) {
        if (bought == kUnlocks || unreachable.size() == kPadsTried) break;
        // An earlier purchase may have removed or hidden a pad of the list. Such a pad counts
        // neither as bought nor as unreachable.
        if (!pad || !pad->GetObject().IsActive()) continue;
        // Path and price are copied before the walk, and the pad is not touched after it, since
        // the purchase may change it.
        const std::string path = pad->GetObject().Path();
        // A pad of many levels stays with the next level's price: the purchase shows in the wallet.
        const float price = pad->BoundCost()->MaxValue();
        const float before = Data().wallet->GetValue(Currency::Dollar);
        // The half dollar allows for float rounding: with 5000 in the wallet and a price of 100,
        // it holds from 4900.5 downwards.
        const auto paid = [&] { return before - Data().wallet->GetValue(Currency::Dollar) >= price - 0.5f; };
        game.TakeStats();
        // A walk that fails and a payment that does not come within the 30 allowed are treated
        // alike: both count towards kPadsTried.
        if (!game.Walk(path) || !game.RunUntil(paid, 30)) {
            unreachable.push_back(path);
            continue;
        }
        game.Wait(1);
        longest = std::max(longest, game.TakeStats().frames.max);
        ++bought;
    }
    fmt::print("{} purchases on their pads: the longest frame from the walk on to a second after, {:.2f} ms\n", bought,
               longest);
    for (const std::string& path : unreachable) fmt::print("  the player could not buy at {}\n", path);
}

void BenchAutoSave() {
    double longest = 0;
    for (int i = 0; i < 5; ++i) {
        // Marked dirty before each round and outside the timed stretch, so that every one of the
        // five saves has a changed record.
        Data().Dirty();
        const auto start = Clock::now();
        Controller()->AutoSave();
        longest = std::max(longest, MsSince(start));
    }
    fmt::print("an auto-save of a dirty record: {:.2f} ms at most\n", longest);
}

/// Lays more money on the desk's pile than it can show, as when nobody collected for long.
void FillThePile(const DataFolder& data) {
    // Writes to the store directly, so it must run before the game opens it. The key names the
    // hotel that the save will open; in a store without one, that is the default hotel.
    std::string hotel = SaveFile::ReadText(data.path, std::string(GameData::kCurrentHotelKey));
    if (hotel.empty()) hotel = GameData::kDefaultHotel;
    SaveFile::WriteNumber(data.path, fmt::format("MoneyOn_{}_{}", GameData::kReceptionId, hotel), kFullPile);
}

void BenchPile(Playtest& game) {
    const std::string pile = "Lobby.Reception/Pile";
    const float before = Data().wallet->GetValue(Currency::Dollar);
    game.TakeStats();
    if (!game.Walk(pile)) {
        fmt::print("a full pile: the player cannot reach {}\n", pile);
        return;
    }
    // The collection goes on after the player has arrived, so its frames and dollars are gathered
    // for three more seconds.
    game.Wait(3);
    fmt::print("a full pile's collection ({:.0f} dollars): the longest frame {:.2f} ms\n",
               Data().wallet->GetValue(Currency::Dollar) - before, game.TakeStats().frames.max);
}

void BenchSwitches(Playtest& game) {
    const std::string home = CurrentHotel();
    // Any hotel but the current one will do: from Hotel_1 it is Hotel_2, from Hotel_3 it is
    // Hotel_1.
    const std::string away = home == "Hotel_1" ? "Hotel_2" : "Hotel_1";
    // The save may not have got as far as the other hotel, so it is unlocked before the first
    // switch.
    Data().UnlockHotel(HotelIdExtends::FromString(HotelId::None, away));
    double worstWork = 0;
    double worstFrame = 0;
    for (int i = 0; i < kSwitches; ++i) {
        const std::string to = i % 2 == 0 ? away : home;
        Controller()->LoadHotel(to);
        // Fresh for each switch. A load of 100 frames that took 500 ms in all, with a median of 2
        // ms, counts as 500 - 200 = 300 ms of work. The limit of 3000 frames keeps a load that
        // does not end from hanging the bench.
        Frames frames;
        while (CurrentHotel() != to && frames.times.size() < 3000) frames.Run(game);
        // The Loader's own frames cost about the median each; the work of the load is what lies above them.
        worstWork = std::max(worstWork, frames.Total() - frames.Median() * static_cast<double>(frames.times.size()));
        worstFrame = std::max(worstFrame, frames.Max());
        game.Wait(1);
    }
    game.TakeStats();
    fmt::print(
        "{} hotel switches: at most {:.0f} ms of work to load a hotel, the longest frame {:.1f} ms; RSS {:.0f} MiB\n",
        kSwitches, worstWork, worstFrame, RssMiB());
}

void BenchHours(Playtest& game) {
    game.TakeStats();
    Playtest::Stats first;
    for (float played = 0; played < kTwoHours; played += kHour) {
        game.Wait(kHour);
        const Playtest::Stats stats = game.TakeStats();
        if (played == 0) first = stats;
        // With two hours this skips the first pass (0 + 3600 < 7200) and prints in the second
        // (3600 + 3600 = 7200).
        if (played + kHour < kTwoHours) continue;
        fmt::print(
            "two hours unattended: RSS {:.0f} MiB; {} objects after the first hour, {} after the second; frame mean "
            "{:.3f} ms in the first hour, {:.3f} ms in the second\n",
            RssMiB(), first.objects, stats.objects, first.frames.mean, stats.frames.mean);
    }
}

void BenchWithoutDrawing(const std::filesystem::path& save) {
    DataFolder data(save);
    FillThePile(data);
    const auto start = Clock::now();
    Playtest game(Options(data, false));
    // Not Arrive, whose three seconds of waiting would be counted in the time to a standing hotel;
    // they follow after the print.
    if (!game.RunUntil([] { return !CurrentHotel().empty(); })) {
        fmt::print("without drawing: the hotel did not load\n");
        return;
    }
    fmt::print("start to a standing {} without drawing: {:.0f} ms; RSS {:.0f} MiB\n", CurrentHotel(), MsSince(start),
               RssMiB());
    game.Wait(3);
    // The pile comes before the pads, since the dollars collected here are what the purchases are
    // paid with.
    BenchPile(game);
    BenchUnlocks(game);
    BenchPlay(game);
    BenchAutoSave();
    BenchSwitches(game);
    BenchHours(game);
}

}  // namespace

void RunGameBench(const std::filesystem::path& save, const GameBenchParts& parts) {
    fmt::print("the game from {}\n", save.empty() ? std::string("a new save") : save.string());
    // Without drawing first, so that its memory holds nothing of the renderer's.
    if (parts.play) BenchWithoutDrawing(save);
    if (parts.drawing) {
        BenchDrawing(save, false);
        BenchDrawing(save, true);
    }
}

void MakeSave(const std::filesystem::path& sqlFile, int hotels) {
    DataFolder data({});
    // Outlives the block below, at whose end the game is destroyed, so that Dump reads the store
    // only after the game has let go of it.
    std::string built;
    {
        Playtest game(playtest::PlaytestOptions{.dataFolder = data.path});
        if (!Arrive(game)) throw std::runtime_error("the first hotel did not load");
        std::vector<std::string> visited{CurrentHotel()};
        float sinceLastPurchase = 0;
        for (;;) {
            playtest::Autoplayer::Result played;
            game.Autoplay(60, false, played);
            // Grows in steps of a minute, so 30 steps in a row without a purchase reach kStalled.
            sinceLastPurchase = played.purchases > 0 ? 0 : sinceLastPurchase + 60;
            const std::string hotel = CurrentHotel();
            // The name is empty during a load, and such a step must not count as a hotel.
            if (!hotel.empty() && hotel != visited.back()) visited.push_back(hotel);
            // Goes on until the player enters one hotel more than asked for, because only then is
            // the last one built: for 3 hotels it stops on entering the fourth.
            if (played.finished || static_cast<int>(visited.size()) > hotels) break;
            if (sinceLastPurchase >= kStalled) {
                fmt::print(
                    "the scripted player bought nothing for {:.0f} minutes in {}: the save holds what it built\n",
                    kStalled / 60, hotel);
                break;
            }
        }
        // With 3 asked for and 4 visited this is index 2, the third hotel; when the player stalled
        // in the second, it is index 1, the one it was in. It takes hotels to be at least 1.
        built = visited[std::min<std::size_t>(visited.size(), static_cast<std::size_t>(hotels)) - 1];
    }
    // The store may already name the hotel after the last one built, so the dump puts the built
    // one in its place.
    SaveFile::Dump(data.path, sqlFile, {{std::string(GameData::kCurrentHotelKey), built}});
    fmt::print("wrote {}, with {} current\n", sqlFile.string(), built);
}

}  // namespace bench
