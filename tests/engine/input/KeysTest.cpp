/*
 * Injects key events, runs frames and reads the key state those frames see. An injected event has
 * no effect until a frame takes it in, so each check comes after RunFrames. A press shows in one
 * frame only, while the held state lasts until the key's up event is taken in.
 */
#include "engine/input/Input.h"
#include "support/Sandbox.h"

using namespace engine;

TEST(Keys, GoDownForOneFrameAndStayHeldUntilTheyComeUp) {
    Sandbox game;
    Input::InjectKey(Key::Escape, true);
    EXPECT_FALSE(Input::IsKeyDown(Key::Escape));
    game.RunFrames();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    EXPECT_TRUE(Input::IsKeyDown(Key::Escape));
    EXPECT_FALSE(Input::KeyPressed(Key::T));

    Input::InjectKey(Key::Escape, true);
    game.RunFrames();
    EXPECT_FALSE(Input::KeyPressed(Key::Escape)) << "a key that is held goes down once";
    EXPECT_TRUE(Input::IsKeyDown(Key::Escape));

    Input::InjectKey(Key::Escape, false);
    game.RunFrames();
    EXPECT_FALSE(Input::IsKeyDown(Key::Escape));
}

TEST(Keys, AKeyStruckBetweenTwoFramesIsPressedInTheFirst) {
    Sandbox game;
    // As the scripted player strikes a key: down and up at once.
    Input::InjectKey(Key::M, true);
    Input::InjectKey(Key::M, false);
    Input::InjectKey(Key::M, true);
    Input::InjectKey(Key::M, false);
    std::vector<bool> pressed;
    for (int frame = 0; frame < 5; ++frame) {
        game.RunFrames();
        pressed.push_back(Input::KeyPressed(Key::M));
    }
    // The second stroke may not merge with the first: its press waits for frame 2, and frame 4
    // shows that nothing is left over.
    EXPECT_THAT(pressed, testing::ElementsAre(true, false, true, false, false));
    EXPECT_FALSE(Input::IsKeyDown(Key::M));
}

TEST(Keys, AreNamedAsScriptsWriteThemAndAnUnknownOneIsAnError) {
    Sandbox game;
    EXPECT_EQ(ParseEnum<Key>("Escape"), Key::Escape);
    EXPECT_EQ(ParseEnum<Key>("T"), Key::T);
    EXPECT_EQ(ParseEnum<Key>("Back"), std::nullopt);

    // The cast makes a value that names no key. It is reported once injected, and both queries
    // must still answer false for it.
    ExpectError("no key 99");
    Input::InjectKey(static_cast<Key>(99), true);
    game.RunFrames();
    EXPECT_FALSE(Input::IsKeyDown(static_cast<Key>(99)));
    EXPECT_FALSE(Input::KeyPressed(static_cast<Key>(99)));
}
