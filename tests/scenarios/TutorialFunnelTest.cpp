// The first-play funnel over the shipped garden hotel: what it sends, what it keeps, and when it stops listening.

#include <fstream>

#include "scenarios/TutorialFixture.h"
#include "sdk/CallLog.h"

namespace tutorial {
namespace {

using testing::ElementsAre;

class TutorialFunnel : public TutorialGame {
protected:
    /// The tutorial steps the publisher SDK was told of, in order.
    std::vector<std::string> Tracked() const {
        std::vector<std::string> steps;
        std::ifstream file(data.Path() / sdk::CallLog::kFileName);
        for (std::string line; std::getline(file, line);) {
            if (line.find("trackTutorialStep") == std::string::npos) continue;
            const nlohmann::ordered_json call = nlohmann::ordered_json::parse(line);
            steps.push_back(call["args"][0].get<std::string>() + " " + call["args"][1].get<std::string>());
        }
        return steps;
    }
    /// Serves a guest and takes the rent off the pile.
    void ServeAndCollect() {
        WalkTo("Lobby.Reception/Serve");
        ASSERT_TRUE(game->RunUntil([&] { return !game->Find("Zone_1/LightOff").empty(); }, 30)) << "a guest sleeps";
        WalkTo("Lobby.Reception/Pile");
        game->Wait(2);
    }
};

TEST_F(TutorialFunnel, ANewInstallStoresAnEmptyListThenTheLoadAndTheFirstTouch) {
    Start();
    EXPECT_THAT(Sent(), ElementsAre("game_load"));
    game->Drag({270, 300}, {270, 400}, 0.3f);
    EXPECT_THAT(Sent(), ElementsAre("game_load", "player_move"));
    // a load at the first step reports the load again; the touch too
    Restart();
    game->Drag({270, 300}, {270, 400}, 0.3f);
    EXPECT_THAT(Sent(), ElementsAre("game_load", "player_move", "game_load", "player_move"));
    EXPECT_THAT(Tracked(), ElementsAre("first game_load", "first player_move", "first game_load", "first player_move"));
}

TEST_F(TutorialFunnel, AStoredListThatIsNoListOfNamesCountsAsEmpty) {
    for (const std::string stored : {R"({"game_load": 1})", R"(["game_load", 3])", "not json"}) {
        SCOPED_TRACE(stored);
        Store("sent_tutorial_states", stored);
        Start();
        EXPECT_THAT(Sent(), ElementsAre("game_load"));
        EXPECT_EQ(game->TakeStats().errors, 0);
        game.reset();
    }
}

TEST_F(TutorialFunnel, TheEighteenthNameEndsTheListening) {
    StoreStep(Tutorial::Step::Complete);
    const std::vector<std::string> seventeen(17, "one_arrow_clear");
    Store("sent_tutorial_states", nlohmann::ordered_json(seventeen).dump());
    Start();
    ServeAndCollect();
    ASSERT_EQ(Sent().size(), 18u);
    // the desk is watched each frame, so it came first; the rent that followed was not heard any more
    EXPECT_EQ(Sent().back(), "reception_approach");
    GiveDollars(100);
    WalkTo("Zone_1.Room_03/Pad");
    ASSERT_TRUE(game->RunUntil([] { return Session().Data().IsUnlockedItem("Zone_1.Room_03"); }, 10));
    EXPECT_EQ(Sent().size(), 18u) << "no room build after the eighteenth";
}

TEST_F(TutorialFunnel, WithEighteenStoredOnlyTheDeskIsStillReported) {
    StoreStep(Tutorial::Step::Complete);
    Store("sent_tutorial_states", nlohmann::ordered_json(std::vector<std::string>(18, "game_load")).dump());
    Start();
    ServeAndCollect();
    EXPECT_EQ(Sent().size(), 19u);
    EXPECT_EQ(Sent().back(), "reception_approach");
}

TEST_F(TutorialFunnel, EachStateOfTheFirstMinutesIsSentOnce) {
    // past the first play, whose end has opened the room it makes the player buy
    StoreStep(Tutorial::Step::Complete);
    Start();
    ServeAndCollect();
    ServeAndCollect();
    GiveDollars(300);
    WalkTo("Zone_1.Room_03/Pad");
    ASSERT_TRUE(game->RunUntil([] { return Sent().size() == 3; }, 10)) << Sent().size();
    EXPECT_THAT(Sent(), ElementsAre("reception_approach", "reception_money_collect", "first_room_build"));
}

}  // namespace
}  // namespace tutorial
