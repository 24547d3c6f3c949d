#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/types/Types.h"
#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WorldPin.h"
#include "support/Sandbox.h"

namespace {

std::filesystem::path ShippedTemplates() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / "templates";
}

}  // namespace

// A marker drawn over the world (a pad's price, a ring, a bubble) must let a finger through to the joystick under it:
// the player steers by pressing anywhere on the floor, markers included.
TEST(WorldMarkers, NoMarkerOverTheWorldTakesTouches) {
    Sandbox sandbox;
    AddAllTypes(sandbox.Types());
    int markers = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedTemplates())) {
        if (entry.path().extension() != ".yaml") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        if (text.str().find("WorldPin") == std::string::npos) continue;
        const std::string address = std::filesystem::relative(entry.path(), ShippedTemplates()).replace_extension();
        engine::Object& made = engine::Template(address).Instantiate({});
        for (const auto& pin : made.AllInChildren<engine::WorldPin>(engine::Search::IncludeInactive)) {
            ++markers;
            for (const auto& graphic :
                 pin->GetObject().AllInChildren<engine::Graphic>(engine::Search::IncludeInactive)) {
                EXPECT_FALSE(graphic->IsRaycastTarget()) << address << ": " << graphic->GetObject().Path();
            }
        }
        made.Destroy();
    }
    EXPECT_GT(markers, 5) << "the pads, rings and bubbles were all looked at";
}
