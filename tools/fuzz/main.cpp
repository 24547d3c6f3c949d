// Feeds the game bad input until it breaks: the saved record, the publisher settings, the balance texts and designer
// YAML, each mutated from good examples, and saves whose stored values were spoilt. A clear error is what the game
// should give; a crash, a hang, a wrong answer or a player left stuck is a fault, and its input is kept.
//
//     fuzz TARGET [--runs N] [--seed S] [--keep DIR]      mutates, N times
//     fuzz TARGET FILE...                                 tries each file once, as a regression case
//     fuzz random-player [--runs N] [--seed S] [--seconds T]   a random player on N seeds, T seconds each

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <sstream>

#include "app/types/Types.h"
#include "engine/EngineTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Static.h"
#include "engine/scene/Application.h"
#include "fuzz/Mutator.h"
#include "fuzz/StoredValues.h"
#include "fuzz/Targets.h"

namespace {

namespace fs = std::filesystem;

/// Real seconds one input may take before it counts as a hang.
constexpr unsigned kHangSeconds = 60;

fs::path ExecutableFolder() { return fs::canonical("/proc/self/exe").parent_path(); }

std::string Read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void OnHang(int) {
    constexpr std::string_view kLine = "fuzz: an input took too long; it is kept as current.txt\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kLine.data(), kLine.size());
    _exit(3);
}

/// The settings of the application the text readers run in: the shipped assets and a data folder of its own.
engine::ApplicationSettings Settings(const fs::path& data) {
    engine::ApplicationSettings settings;
    settings.productName = "Vacancy";
    settings.assetFolders = {ExecutableFolder() / "assets"};
    settings.dataFolder = data;
    settings.virtualClockStart = engine::DateTime{};
    return settings;
}

int Replay(const fuzz::Target& target, const std::vector<fs::path>& files) {
    int failed = 0;
    for (const fs::path& file : files) {
        std::string fault;
        if (fuzz::TryInput(target, Read(file), fault)) continue;
        ++failed;
        fmt::print("{}: {}\n", file.string(), fault);
    }
    fmt::print("{}: {} passed, {} failed\n", target.name, files.size() - failed, failed);
    return failed == 0 ? 0 : 1;
}

int Mutate(const fuzz::Target& target, int runs, std::uint64_t seed, const fs::path& keep) {
    std::vector<std::string> seeds;
    seeds.reserve(target.seeds.size() + 1);
    for (const fs::path& file : target.seeds) seeds.push_back(Read(ExecutableFolder() / "assets" / file));
    if (target.example) seeds.push_back(target.example());
    fs::create_directories(keep);
    fuzz::Mutator mutator(seed);
    int failed = 0;
    for (int run = 0; run < runs; ++run) {
        const std::string input =
            mutator.Mutate(seeds[static_cast<std::size_t>(mutator.Below(static_cast<int>(seeds.size())))]);
        std::ofstream(keep / "current.txt", std::ios::binary) << input;
        alarm(kHangSeconds);
        std::string fault;
        const bool ok = fuzz::TryInput(target, input, fault);
        alarm(0);
        if (ok) continue;
        ++failed;
        const fs::path kept = keep / fmt::format("{}-{}-{}.txt", target.name, seed, run);
        std::ofstream(kept, std::ios::binary) << input;
        fmt::print("{} run {}: {} (kept as {})\n", target.name, run, fault, kept.string());
    }
    fs::remove(keep / "current.txt");
    fmt::print("{}: {} passed, {} failed\n", target.name, runs - failed, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options{"Feeds the game bad input and keeps what breaks it", "fuzz"};
    std::string name;
    int runs = 200;
    std::uint64_t seed = 1;
    fs::path keep = "fuzz-found";
    float seconds = 3600;
    std::vector<fs::path> files;
    options
        .add_option("target", name,
                    "saved-record, publisher, prices-balance, custom-balance, "
                    "soft-offer-balance, yaml, stored-values or random-player")
        ->required();
    options.add_option("files", files, "Inputs to try once each, instead of mutating")->check(CLI::ExistingFile);
    options.add_option("--runs", runs, "How many mutated inputs to try")->capture_default_str();
    options.add_option("--seed", seed, "Seeds the mutations")->capture_default_str();
    options.add_option("--seconds", seconds, "How long the random player plays each seed")->capture_default_str();
    options.add_option("--keep", keep, "Where inputs that found a fault are kept")->capture_default_str();
    CLI11_PARSE(options, argc, argv);
    std::signal(SIGALRM, OnHang);

    const fs::path work = fs::temp_directory_path() / fmt::format("vacancy-fuzz-{}", getpid());
    fs::create_directories(work);
    int status = 0;
    if (name == "random-player") {
        // a new game for each seed, played for `seconds`
        for (int run = 0; run < runs; ++run) {
            std::string fault;
            const std::uint64_t runSeed = seed + static_cast<std::uint64_t>(run);
            if (fuzz::PlayAtRandom(work / fmt::format("random-{}", runSeed), runSeed, seconds, fault)) continue;
            fmt::print("random-player seed {}: {}\n", runSeed, fault);
            status = 1;
        }
        fmt::print("random-player: {} seeds of {} s played\n", runs, seconds);
    } else if (name == "stored-values") {
        if (files.empty()) {
            status = fuzz::StoredValues(work, keep, seed).Run(runs) ? 0 : 1;
        } else {
            for (const fs::path& file : files) {
                std::string fault;
                if (fuzz::StoredValues::Replay(file, work, fault)) continue;
                fmt::print("{}: {}\n", file.string(), fault);
                status = 1;
            }
        }
    } else if (const fuzz::Target* target = fuzz::FindTarget(name)) {
        engine::Application application(Settings(work / "data"));
        engine::AddEngineTypes(engine::Service<engine::TypeRegistry>());
        AddAllTypes(engine::Service<engine::TypeRegistry>());
        status = files.empty() ? Mutate(*target, runs, seed, keep) : Replay(*target, files);
    } else {
        fmt::print(stderr, "fuzz: no target called {}\n", name);
        status = 2;
    }
    fs::remove_all(work);
    return status;
}
