/*
 * Builds scenes from files given to the sandbox and checks the two stages of their start:
 * BuildScene fills a root with objects that are linked and created, and ActivateScene then enables
 * them. A scene that cannot be built raises a data error and leaves nothing under the root.
 */
#include <gmock/gmock.h>

#include "Probes.h"
#include "engine/assets/SceneFile.h"
#include "engine/scene/World.h"

using engine::Object;
using probes::DataErrorOf;
using probes::Door;
using probes::Lamp;
using testing::HasSubstr;

namespace {

// The Desk template names its lamp by an absolute path, which can only be resolved once Desk
// stands in a scene that has a Lobby with a Light.
const Sandbox::Files kScenes = {
    {"templates/Desk.yaml", "Door: {lamp: /Lobby/Light, target: ^}\nLamp: {}\n"},
    {"scenes/Lobby.yaml", R"(
children:
  Lobby:
    children:
      Light: {Lamp: {label: light}}
      Desk: {use: Desk, at: [1, 0, 0]}
  Garden:
    Door: {lamp: Lobby/Light, target: Lobby}
)"},
    {"scenes/Faulty.yaml", "children:\n  Lobby: {}\n  Garden:\n    Door: {lamp: Lobby/Lamp}\n"},
    {"scenes/Extra.yaml", "name: Lobby\nchildren: {}\n"},
};

}  // namespace

TEST(SceneFile, BuildsLinksAndWakesTheSceneUnderItsRoot) {
    Sandbox sandbox(kScenes);
    probes::AddTypes(sandbox.Types());
    Object& root = engine::World::CreateSceneRoot("Lobby");
    engine::detail::BuildScene("Lobby", root);

    ASSERT_EQ(root.Children().size(), 2u);
    Object& lobby = *root.Children()[0];
    Object& garden = *root.Children()[1];
    const Lamp& light = *lobby.Find("Light")->Get<Lamp>();
    EXPECT_EQ(light.created, 1);
    // Creation belongs to building and enabling to activation, so between the two calls the
    // counters differ.
    EXPECT_EQ(light.enabled, 0);
    EXPECT_EQ(lobby.Find("Desk")->Get<Door>()->lamp.Get(), &light);
    // The upward search starts at the object itself, so for an Object field it ends at once, at
    // Desk.
    EXPECT_EQ(lobby.Find("Desk")->Get<Door>()->target.Get(), lobby.Find("Desk").Get());
    EXPECT_EQ(garden.Get<Door>()->target.Get(), &lobby);
    EXPECT_TRUE(garden.Get<Door>()->linkedAtCreate);

    engine::World::ActivateScene(root);
    EXPECT_EQ(light.enabled, 1);
}

TEST(SceneFile, AFaultyFileLeavesTheRootEmpty) {
    Sandbox sandbox(kScenes);
    probes::AddTypes(sandbox.Types());
    Object& root = engine::World::CreateSceneRoot("Faulty");
    EXPECT_THAT(DataErrorOf([&] { engine::detail::BuildScene("Faulty", root); }),
                HasSubstr("Faulty.yaml:4: lamp: the path 'Lobby/Lamp' finds no 'Lamp' under 'Lobby'"));
    // Lobby is a valid entry and comes before the fault in Garden, yet it does not stay behind
    // either.
    EXPECT_TRUE(root.Children().empty());
    EXPECT_THAT(DataErrorOf([&] { engine::detail::BuildScene("Extra", root); }),
                HasSubstr("Extra.yaml:1: name: unknown key; allowed here: children"));
    // The scene to read is chosen by the first argument; the root keeps the name it was made with.
    EXPECT_THAT(DataErrorOf([&] { engine::detail::BuildScene("Nowhere", root); }),
                HasSubstr("there is no file 'Nowhere' in scenes"));
    EXPECT_TRUE(root.Children().empty());
}
