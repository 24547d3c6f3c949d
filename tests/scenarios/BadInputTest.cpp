/*
 * Replays the inputs kept under the source tree's fuzz folder: texts go through their matching
 * fuzz target, and saves through a full replay. A failing input is reported with its path and the
 * fault text, and the loop goes on to the next one.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/types/Types.h"
#include "fuzz/StoredValues.h"
#include "fuzz/Targets.h"
#include "support/Sandbox.h"

namespace {

namespace fs = std::filesystem;

/// The inputs that once found a fault, by reader: tests/fuzz/<target>/.
fs::path Cases(std::string_view target) {
    // Resolving the assets entry beside the executable follows a symlink back to the source tree,
    // whose root is its parent.
    const fs::path source = fs::canonical(fs::canonical("/proc/self/exe").parent_path() / "assets").parent_path();
    return source / "tests" / "fuzz" / target;
}

std::vector<fs::path> Files(std::string_view target) {
    std::vector<fs::path> files;
    // A target without a folder yields an empty list, so it passes with nothing to read.
    if (fs::is_directory(Cases(target)))
        for (const auto& entry : fs::directory_iterator(Cases(target))) files.push_back(entry.path());
    // Directory iteration has no defined order; sorting keeps runs and their reports comparable.
    std::ranges::sort(files);
    return files;
}

std::string Read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

TEST(BadInput, EveryKeptTextIsReadWithAClearErrorAtMost) {
    Sandbox sandbox;
    AddAllTypes(sandbox.Types());
    for (const fuzz::Target& target : fuzz::Targets()) {
        for (const fs::path& file : Files(target.name)) {
            std::string fault;
            EXPECT_TRUE(fuzz::TryInput(target, Read(file), fault)) << file << ": " << fault;
        }
    }
}

TEST(BadInput, EveryKeptSaveReachesTheHudAndLeavesThePlayerFree) {
    const std::vector<fs::path> saves = Files("stored-values");
    // Without this check, a missing or empty folder would let the test pass without replaying
    // anything.
    EXPECT_FALSE(saves.empty());
    for (const fs::path& save : saves) {
        TempFolder work;
        std::string fault;
        EXPECT_TRUE(fuzz::StoredValues::Replay(save, work.Path(), fault)) << save << ": " << fault;
    }
}

}  // namespace
