/*
 * Checks the playtest driver itself on the small yard scene instead of the real game. Each fixture
 * builds its own yard with a fresh data folder, and the tests drive it either through Playtest's
 * methods or through Script, which runs a line of text and prints one line of JSON. The expected
 * paths, positions and object count come from the scene text in PlaytestFixture.h, so a change
 * there has to be followed here.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "OffscreenGl.h"
#include "PlaytestFixture.h"
#include "engine/camera/Camera.h"
#include "playtest/Script.h"
#include "playtest/StateHash.h"

namespace {

using playtest::Playtest;

// Keeps the order of the matches, so that comparing the lists also checks that the shallowest
// comes first.
std::vector<std::string> Paths(const std::vector<Playtest::Found>& found) {
    std::vector<std::string> paths;
    for (const Playtest::Found& entry : found) paths.push_back(entry.path);
    return paths;
}

class PlaytestTest : public testing::Test {
protected:
    fixture::Yard yard;
    // Refers to the game inside the yard, so it must be declared after it, and Stop or Start on
    // the yard would end the object it names. Restart is called on the game itself.
    Playtest& game = yard.Game();
};

TEST_F(PlaytestTest, NamesMatchDownTheHierarchyWithGapsTheShallowestFirst) {
    const struct {
        std::string name;
        std::vector<std::string> paths;
    } cases[] = {
        {"Pad", {"Pad", "Zone_1.Room_02/Pad"}},
        {"Zone_1.Room_02/Pad/Price", {"Zone_1.Room_02/Pad/Price"}},
        {"Zone_1.Room_02/Price", {"Zone_1.Room_02/Pad/Price"}},
        {"Room_02/Pad", {}},
        {"Zone_1.Room_02/*", {"Zone_1.Room_02/Pad", "Zone_1.Room_02/Pad/Price"}},
        {"*/Price", {"Zone_1.Room_02/Pad/Price"}},
        {"Hud/Count/Label", {"Hud/Count/Label"}},
        {"Pad/Zone_1.Room_02", {}},
        {"Stored/Pad", {}},
        {"Hud/Cover", {}},
        {"Hud//Count", {}},
        {"", {}},
    };
    for (const auto& [name, paths] : cases) EXPECT_EQ(Paths(game.Find(name)), paths) << name;
}

TEST_F(PlaytestTest, EachCommandAnswersWithOneLineOfJson) {
    using Json = nlohmann::json;
    // In order: each line runs on what the lines before it left.
    const struct {
        std::string line;
        Json expected;
    } cases[] = {
        {"wait 0.5", {{"ok", true}}},
        {"wait -1", {{"ok", false}, {"error", "-1 s is negative"}}},
        {"wait soon", {{"ok", false}, {"error", "'soon' is not a number"}}},
        {"wait", {{"ok", false}, {"error", "usage: wait S"}}},
        {"until Hud/Count 1", {{"ok", true}}},
        {"until Hud/Cover 0.2", {{"ok", false}, {"error", "Hud/Cover is not active after 0.2 s"}}},
        {"tap Hud/Count", {{"ok", true}}},
        {"tap Nowhere", {{"ok", false}, {"error", "no active Nowhere"}}},
        {"find Count/Label",
         {{"ok", true}, {"objects", {{{"path", "Hud/Count/Label"}, {"position", {0, 0, 0}}, {"text", "1"}}}}}},
        {"find Zone_1.Room_02/Pad",
         {{"ok", true}, {"objects", {{{"path", "Zone_1.Room_02/Pad"}, {"position", {3, 0, 4}}, {"text", nullptr}}}}}},
        {"key Escape", {{"ok", true}}},
        {"key Enter", {{"ok", false}, {"error", "no key called Enter"}}},
        {"pref escapes", {{"ok", true}, {"value", 1}}},
        {"pref nothing", {{"ok", true}, {"value", nullptr}}},
        {"drag 100 100 140 100 0.2", {{"ok", true}}},
        {"walk Zone_1.Room_02/Pad", {{"ok", true}}},
        // the yard has no hotel: the game's autoplayer finds nothing to do
        {"autoplay 2",
         {{"ok", true}, {"purchases", 0}, {"longestWait", 0}, {"finished", false}, {"stuck", nlohmann::json::array()}}},
        {"autoplay 10 films", {{"ok", false}, {"error", "'films' is not 'videos'"}}},
        {"dance", {{"ok", false}, {"error", "no command called dance"}}},
    };
    for (const auto& [text, expected] : cases) {
        // A new script for each line keeps AnyFailed to that line alone, while the shared game
        // carries the state on: the tap on Hud/Count is why the label later reads "1", and the
        // Escape key why the preference is 1.
        std::ostringstream out;
        playtest::Script script(game, out);
        script.RunLine(text);
        const std::string printed = out.str();
        ASSERT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << text;
        Json line = Json::parse(printed);
        // The answer repeats the command's first word. For a line without a space, find gives npos
        // and substr returns the whole line.
        EXPECT_EQ(line.value("command", ""), text.substr(0, text.find(' '))) << text;
        // Already checked, and removed so that the table need not repeat it.
        line.erase("command");
        // Positions come out to a tenth of a millimetre.
        EXPECT_EQ(line, expected) << text;
        // A failed command must also show in AnyFailed, and a successful one must not.
        EXPECT_EQ(script.AnyFailed(), !expected["ok"].get<bool>()) << text;
    }
}

/// Plays by standing still, and says what it was asked.
class IdleAutoplayer : public playtest::Autoplayer {
public:
    // Lets the game run for the time asked and returns fixed figures that can be recognised in the
    // report. The list of stuck places stays unset and is reported as an empty array.
    Result Play(Playtest& game, float seconds, bool withVideos) override {
        game.Wait(seconds);
        asked = seconds;
        videos = withVideos;
        return {.purchases = 3, .longestWait = 1.2f, .finished = true};
    }

    float asked = 0;
    bool videos = false;
};

TEST_F(PlaytestTest, AutoplayHandsThePlayToTheAutoplayerAndReportsIt) {
    auto autoplayer = std::make_unique<IdleAutoplayer>();
    // Taken before the pointer is moved away. The object stays where it is, now owned by the game,
    // and can still be read after the play.
    IdleAutoplayer& seen = *autoplayer;
    game.SetAutoplayer(std::move(autoplayer));
    std::ostringstream out;
    playtest::Script script(game, out);
    script.RunLine("autoplay 2.5 videos");
    // The numbers are compared as doubles, and 1.2f widened to double is about 1.20000005, so the
    // report has to print it as plain 1.2.
    EXPECT_EQ(nlohmann::json::parse(out.str()),
              nlohmann::json::parse(R"({"ok": true, "command": "autoplay", "purchases": 3, "longestWait": 1.2,
                                        "finished": true, "stuck": []})"));
    EXPECT_EQ(seen.asked, 2.5f);
    EXPECT_TRUE(seen.videos);
}

TEST_F(PlaytestTest, StatsCountTheFramesSinceTheLastAndTellTheState) {
    std::ostringstream out;
    playtest::Script script(game, out);
    // Starts the count afresh, so that the second stats covers just the wait between them.
    script.RunLine("stats");
    script.RunLine("wait 1");
    script.RunLine("stats");
    std::istringstream lines(out.str());
    std::string first;
    std::string second;
    std::string third;
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    const nlohmann::json stats = nlohmann::json::parse(third);
    // One second of game time in 30 frames.
    EXPECT_EQ(stats["frames"], 30);
    // Frame times depend on the machine, so just their sign and order are checked.
    for (const char* figure : {"mean", "p99", "max"}) EXPECT_GE(stats["frameMs"][figure].get<double>(), 0) << figure;
    EXPECT_LE(stats["frameMs"]["mean"].get<double>(), stats["frameMs"]["max"].get<double>());
    // The scene text declares 15 objects, and the inactive Stored, its Pad and the Cover are among
    // them.
    EXPECT_EQ(stats["objects"], 15);
    EXPECT_EQ(stats["agents"], 0);
    EXPECT_EQ(stats["errors"], 0);
    EXPECT_EQ(stats["hash"].get<std::string>().size(), 16u);
    EXPECT_FALSE(script.AnyFailed());
}

TEST_F(PlaytestTest, WalkSteersThePlayerOntoAPlaceByDraggingAndLetsGo) {
    ASSERT_TRUE(game.Walk("Zone_1.Room_02/Pad"));
    const engine::Vec3 at = game.FindFirst("Player")->Position();
    EXPECT_NEAR(at.x, 3, 0.5f);
    EXPECT_NEAR(at.z, 4, 0.5f);
    // A finger left down would keep DragWalker moving, so the player must also stand still through
    // the second that follows.
    EXPECT_FALSE(engine::Input::IsPointerDown());
    game.Wait(1);
    EXPECT_EQ(game.FindFirst("Player")->Position(), at);
    ASSERT_TRUE(game.Walk("Pad"));
    EXPECT_NEAR(game.FindFirst("Player")->Position().x, -4, 0.5f);
}

TEST_F(PlaytestTest, WalkFailsWhereThePlayerCannotGo) {
    // Far lies at x = 20, but DragWalker clamps the player to 8, so it stops 12 short until the
    // time runs out.
    const playtest::Outcome outcome = game.Walk("Far");
    EXPECT_EQ(outcome.error, "cannot reach Far in 60 s");
    EXPECT_FALSE(engine::Input::IsPointerDown());
    EXPECT_EQ(game.Walk("Stored/Pad").error, "no active Stored/Pad");
}

TEST_F(PlaytestTest, TapGoesToWhateverLiesOnTop) {
    ASSERT_TRUE(game.Tap("Hud/Count"));
    EXPECT_EQ(game.Text("Hud/Count/Label"), "1");
    // The last child in the scene text is the Cover, which fills the HUD and takes touches. The
    // next tap succeeds as a tap, though the button below gets no click.
    game.FindFirst("Hud")->Children().back()->SetActive(true);
    ASSERT_TRUE(game.Tap("Hud/Count"));
    EXPECT_EQ(game.Text("Hud/Count/Label"), "1") << "the cover took the tap";

    // The cover is still up, but PressSpot reads the pointer from the input directly and sees the
    // press anyway.
    ASSERT_TRUE(game.Tap("Spot"));
    const engine::Ref<fixture::PressSpot> spot = engine::Scenes::Find<fixture::PressSpot>();
    const engine::Vec3 shown = engine::Scenes::Find<engine::Camera>()->WorldToScreen(spot->Position());
    ASSERT_TRUE(spot->lastPress);
    EXPECT_NEAR(spot->lastPress->x, shown.x, 0.01f);
    EXPECT_NEAR(spot->lastPress->y, shown.y, 0.01f);
    // Compares the first 14 characters, leaving the rest of the message free.
    EXPECT_EQ(game.Tap("Far").error.substr(0, 14), "Far is off scr");
}

TEST_F(PlaytestTest, WhatThePlayerDidOutlivesAnOrderlyRestart) {
    game.Press(engine::Key::Escape);
    game.Press(engine::Key::Escape);
    game.Restart();
    // Two presses before the restart, read back from the store after it.
    EXPECT_EQ(game.Pref(fixture::EscapeCounter::kKey), engine::Preferences::Value{std::int64_t{2}});
}

TEST_F(PlaytestTest, ShotWritesWhatThePlayerSeesAsPng) {
    if (!CanDrawOffscreen()) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
    const TempFolder pictures;
    const std::filesystem::path file = pictures.Path() / "yard.png";
    ASSERT_TRUE(game.Shot(file));
    std::ifstream png(file, std::ios::binary);
    std::string signature(8, '\0');
    png.read(signature.data(), 8);
    // The eight bytes that open a PNG file.
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    EXPECT_GT(game.TakeStats().drawCalls, 0);
    ExpectError("cannot write");
    // The folder "missing" does not exist, so the file cannot be created. The temporary path
    // differs from run to run, so the check stops after the 13 characters before it.
    EXPECT_EQ(game.Shot(pictures.Path() / "missing" / "yard.png").error.substr(0, 13), "cannot write ");
}

TEST_F(PlaytestTest, CrashEndsAtOnceAndLeavesTheStoreUnwritten) {
    // The block runs in a child process, so its Escape press and its exit with code 2 leave this
    // process running and its game untouched.
    EXPECT_EXIT(
        {
            game.Press(engine::Key::Escape);
            std::ostringstream out;
            playtest::Script(game, out).RunLine("crash");
        },
        testing::ExitedWithCode(2), "");
    game.Restart();
    EXPECT_FALSE(game.Pref(fixture::EscapeCounter::kKey));
}

// Takes names of places to walk to, not command lines. A new yard for each call keeps one run from
// affecting the next, and the last second lets the scene settle before the hash is taken.
std::string HashAfter(const std::vector<std::string>& script) {
    fixture::Yard yard;
    for (const std::string& name : script) EXPECT_TRUE(yard.Game().Walk(name)) << name;
    yard.Game().Wait(1);
    return playtest::HashText(yard.Game().TakeStats().hash);
}

// The equal pairs would catch a hash that takes in something that varies between runs, and the
// last check one that ignores where the player stands.
TEST(PlaytestHash, IsTheSameForTheSameScriptAndChangesWithAMove) {
    EXPECT_EQ(HashAfter({}), HashAfter({}));
    EXPECT_EQ(HashAfter({"Pad"}), HashAfter({"Pad"}));
    EXPECT_NE(HashAfter({}), HashAfter({"Pad"}));
}

}  // namespace
