/*
 * Loads the Demo scene in a sandbox and runs it frame by frame, to check that its light switch and
 * its walking guest work as laid out. Each test starts from a freshly loaded scene and reaches its
 * objects by path through Find.
 */
#include "app/demo/LightSwitchDemo.h"
#include "app/types/Types.h"
#include "support/Sandbox.h"

namespace {

class DemoSceneTest : public testing::Test {
protected:
    void SetUp() override {
        // The types are registered before the load, which needs them to build the scene's
        // components.
        AddAllTypes(sandbox.Types());
        const engine::Task<> load = engine::Scenes::Load("Demo");
        ASSERT_TRUE(sandbox.RunUntil([&] { return !load.IsRunning(); }, 5));
        sandbox.RunFrames(2);
    }

    template <class T>
    T& Find(std::string_view path) {
        // The part before the first slash names a root object and the rest is searched beneath it:
        // "Interface/Switch/Label" looks for "Switch/Label" under "Interface". "Click" has no
        // slash and is the root itself.
        engine::Ref<engine::Object> object = engine::Scenes::FindObject(path.substr(0, path.find('/')));
        if (const size_t slash = path.find('/'); object && slash != std::string_view::npos)
            object = object->Find(path.substr(slash + 1));
        EXPECT_TRUE(object) << path;
        engine::Ref<T> found = object ? object->Get<T>() : engine::Ref<T>{};
        EXPECT_TRUE(found) << path;
        return *found;
    }

    Sandbox sandbox;
};

TEST_F(DemoSceneTest, ItsButtonPutsTheRoomsLightsOutAndOnAgainWithAClick) {
    auto& lights = Find<engine::RoomLights>("Room/Lights");
    auto& button = Find<engine::Button>("Interface/Switch");
    auto& label = Find<engine::Label>("Interface/Switch/Label");
    auto& click = Find<engine::AudioSource>("Click");
    ASSERT_TRUE(lights.lit);
    EXPECT_EQ(label.Text(), "Lights off");

    button.Press();
    sandbox.RunFrames(1);
    EXPECT_FALSE(lights.lit);
    EXPECT_EQ(label.Text(), "Lights on");
    EXPECT_TRUE(click.IsPlaying());

    button.Press();
    // No frame is run after this press, so the lights and the label must change within Press
    // itself.
    EXPECT_TRUE(lights.lit);
    EXPECT_EQ(label.Text(), "Lights off");
}

TEST_F(DemoSceneTest, ItsGuestWalksRoundAndComesBack) {
    auto& figure = Find<engine::Animator>("Walker/Route/Figure");
    EXPECT_FLOAT_EQ(figure.GetFloat("Speed"), 1);
    const engine::Vec3 start = figure.Position();
    float farthest = 0;
    for (int frame = 0; frame < 6 * 30; ++frame) {
        sandbox.RunFrames(1);
        farthest = std::max(farthest, glm::length(figure.Position() - start));
    }
    // The round is 4 by 5: the guest goes well away from its start, and six seconds later is back there.
    EXPECT_GT(farthest, 4);
    EXPECT_LT(glm::length(figure.Position() - start), 0.2f);
}

}  // namespace
