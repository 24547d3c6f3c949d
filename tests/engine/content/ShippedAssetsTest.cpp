// Checks over the shipped art: every model builds within the triangle budget of its kind, and every template loads
// and instantiates without an error line.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/mesh/Model.h"
#include "engine/render/mesh/ModelView.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

/// The shipped asset folder of the given kind.
std::filesystem::path ShippedFolder(std::string_view kind) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / kind;
}

/// Addresses of every YAML file below a kind's folder, sorted so that failures read in a stable order.
std::vector<std::string> Addresses(std::string_view kind) {
    std::vector<std::string> found;
    const std::filesystem::path root = ShippedFolder(kind);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".yaml") continue;
        found.push_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

/// The most triangles a model may have: the first rule whose start the address begins with.
int Budget(const std::string& address) {
    struct Rule {
        const char* start;
        int most;
    };
    // A rule for a name shared by several kinds comes before the wider one.
    static const Rule rules[] = {
        {"garden/architecture/HighWall", 48},
        {"garden/architecture/LowWall", 48},
        {"props/Bill", 46},
        {"props/Bed", 850},
        {"garden/room/BedRumpled", 850},
        {"props/Desk", 1200},
        {"props/Suitcase", 400},
        {"props/ToiletRoll", 240},
        {"garden/street/Tree", 640},
        {"garden/room/Plant", 620},
        {"garden/street/Fountain", 500},
        {"garden/street/Bush", 350},
        {"garden/room/Sofa", 560},
        {"garden/lobby/Sofa", 560},
        {"garden/room/Armchair", 450},
        {"garden/room/NightStand", 170},
        {"garden/room/Lamp", 120},
        {"people/Guest", 2400},
        {"people/Host", 2300},
        // Figures, and the pieces they are built from: heads, hair, hats and gear.
        {"people/", 2400},
    };
    for (const Rule& rule : rules) {
        if (address.starts_with(rule.start)) return rule.most;
    }
    // Anything the look gives no figure for stays under the heaviest prop's.
    return 1200;
}

TEST(ShippedAssets, EveryModelBuildsWithinItsBudget) {
    Sandbox sandbox;
    const std::vector<std::string> models = Addresses("models");
    ASSERT_FALSE(models.empty());
    for (const std::string& address : models) {
        try {
            const Model& model = *Asset<Model>(address);
            EXPECT_GT(model.TriangleCount(), 0) << address;

            EXPECT_LE(model.TriangleCount(), Budget(address)) << address;
        } catch (const DataError& error) {
            ADD_FAILURE() << address << ": " << error.what();
        }
    }
}

// The art's templates use engine behaviours only, so they load here without the game's types.
TEST(ShippedAssets, EveryArtTemplateInstantiates) {
    Sandbox sandbox;
    std::vector<std::string> templates;
    for (const std::string& address : Addresses("templates")) {
        if (address.starts_with("garden/") || address.starts_with("props/")) templates.push_back(address);
    }
    ASSERT_FALSE(templates.empty());
    for (const std::string& address : templates) {
        try {
            Object& made = Template(address).Instantiate();
            EXPECT_TRUE(made.IsActive()) << address;
        } catch (const DataError& error) {
            ADD_FAILURE() << address << ": " << error.what();
        }
    }
    sandbox.RunFrames(2);
}

// A design that cannot get dirty leaves its room dirty for ever once the bed is clean, and a room level with a
// single design offers the player no choice.
TEST(ShippedAssets, EveryRoomDesignCanGetDirtyAndBeCleaned) {
    Sandbox sandbox;
    Object& room = Template("garden/Room").Instantiate();
    const Ref<Object> levels = room.Find("Levels");
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->Children().size(), 3u);
    for (const Object* level : levels->Children()) {
        EXPECT_GE(level->Children().size(), 2u) << level->Name();
        for (const Object* design : level->Children()) {
            const std::string where = level->Name() + "/" + design->Name();
            int spots = 0;
            for (const Object* item : design->Children()) {
                if (!item->Name().starts_with("DirtSpot")) continue;
                ++spots;
                const Ref<Object> mess = item->Find("Mess");
                ASSERT_TRUE(mess) << where << "/" << item->Name();
                EXPECT_FALSE(mess->IsActiveSelf()) << where << "/" << item->Name() << " starts dirty";
                EXPECT_TRUE(mess->Get<ModelView>()) << where << "/" << item->Name();
            }
            EXPECT_GE(spots, 1) << where;
        }
    }
    const Ref<Object> made = room.Find("Bed/Made");
    const Ref<Object> rumpled = room.Find("Bed/Rumpled");
    ASSERT_TRUE(made && rumpled);
    EXPECT_TRUE(made->IsActiveSelf());
    EXPECT_FALSE(rumpled->IsActiveSelf());
    EXPECT_TRUE(room.Find("Bed/Enter"));
}

}  // namespace
}  // namespace engine
